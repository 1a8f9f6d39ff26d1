/*
 * Drives the main menu: its buttons load scenes, open links or ask before quitting. Links come
 * from the preference store, except the rating page, which is built from the package identifier,
 * and they go out through openLink. Exit and ButtonNo swap the dialog with the main buttons, and
 * ButtonYes quits. onStart also removes interface objects left over from a fight, so it must run
 * before the next fight is started.
 */
#include "game/shell/MainMenu_ZA12.h"

#include <array>

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsFacade.h"
#include "game/core/PrefKeys.h"

namespace game {
namespace {

// Empty references are ignored, which is what lets the optional timeattack button be left unset.
void show(const engine::ObjectRef& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

// A missing store gives an empty string, the same as having no text to offer, so callers handle
// one case.
std::string stored(engine::Services& services, const char* key) {
    const auto* prefs = services.get<engine::PreferenceStore>();
    return prefs ? prefs->getString(key) : std::string();
}

}  // namespace

void MainMenu_ZA12::onCreate() { AdsFacade::showBanner(); }

void MainMenu_ZA12::onStart() {
    BundleIdentifier = stored(services(), prefkeys::BundleIdentifier);
    AdsFacade::showBanner();
    AdsFacade::hideBanner2();
    AdsFacade::hideBigBanner();
    // The input event system stays alive under the menu's camera, and the fight's interface,
    // which outlives its scene, goes: the next fight makes a fresh one.
    if (engine::Object* events = objects().findObject("EventSystem"))
        if (engine::Object* camera = objects().findObject("Main Camera")) events->setParent(camera);
    // Repeats for each name until none is found, so several leftovers go in one visit. This relies
    // on destroy taking the object out of the name search immediately; if the removal were put
    // off, the loop would not end.
    for (const char* name : {"UI(Clone)", "UI"})
        while (engine::Object* leftover = objects().findObject(name)) objects().destroy(*leftover);
}

void MainMenu_ZA12::clickSound() {
    // No sound set, or no emitter on this object, just means a silent click.
    if (buttonSound.empty()) return;
    if (auto* emitter = component<engine::SoundEmitter>()) emitter->playOnce(buttonSound);
}

void MainMenu_ZA12::showMainButtons(bool shown) {
    show(play, shown);
    show(moreapps, shown);
    show(feedback, shown);
    show(exitbt, shown);
    show(timeattack, shown);
}

void MainMenu_ZA12::Play() {
    clickSound();
    // Goes by scene order: from scene index 1 this loads index 2, so moving the menu in the scene
    // list changes what Play opens.
    scenes().loadScene(scenes().activeSceneIndex() + 1);
}

void MainMenu_ZA12::TimeAttack() {
    clickSound();
    scenes().loadScene("Splash");
}

void MainMenu_ZA12::MoreApps() {
    clickSound();
    openLink(services(), stored(services(), prefkeys::MoreApps));
}

// Reads the identifier from the store again instead of using BundleIdentifier, which was copied at
// menu start and misses a value stored since then.
void MainMenu_ZA12::FeedBack() {
    clickSound();
    // Before the first remote configuration arrives the identifier is not stored yet; the
    // platform knows this app's own package, which is the page the player means.
    std::string id = stored(services(), prefkeys::BundleIdentifier);
    if (id.empty())
        if (const auto* platform = services().get<engine::Platform>()) id = platform->packageId();
    openLink(services(), ratingLink(id));
}

void MainMenu_ZA12::PrivacyPolicybtn() { openLink(services(), stored(services(), prefkeys::PrivacyPolicy)); }

void MainMenu_ZA12::Exit() {
    clickSound();
    engine::Log::info("SBB Exit");
    show(dialogexit, true);
    showMainButtons(false);
}

void MainMenu_ZA12::ButtonYes() {
    clickSound();
    quitApplication(services(), scenes());
}

void MainMenu_ZA12::ButtonNo() {
    clickSound();
    engine::Log::info("HBB Exit");
    show(dialogexit, false);
    showMainButtons(true);
}

// Encodes byte by byte, so a space (0x20) becomes "%20" and a two-byte UTF-8 letter such as C3 A9
// becomes "%C3%A9". An empty identifier gives the bare prefix.
std::string MainMenu_ZA12::ratingLink(std::string_view packageId) {
    static constexpr std::array<char, 16> hexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                    '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string link = "market://details?id=";
    for (const char c : packageId) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (plain) {
            link += c;
        } else {
            // The cast matters where char is signed: a byte from 0x80 up would be negative, and
            // shifting it would give an index outside the digit table.
            const auto byte = static_cast<unsigned char>(c);
            link += '%';
            link += hexDigits[byte >> 4];
            link += hexDigits[byte & 0x0f];
        }
    }
    return link;
}

bool MainMenu_ZA12::openLink(engine::Services& services, const std::string& url) {
    // With a platform, even an empty link is passed on and the platform's answer is returned; the
    // log line below is reached only without one.
    if (auto* platform = services.get<engine::Platform>()) return platform->openLink(url);
    engine::Log::warning(url.empty() ? "refused to open an empty link" : "cannot open a link: there is no platform to open it with");
    return false;
}

void MainMenu_ZA12::quitApplication(engine::Services& services, engine::WorldScenes& scenes) {
    // The platform is asked first; the scene list takes the request only when no platform is
    // registered, so the exit button still has an effect there.
    if (auto* platform = services.get<engine::Platform>()) platform->quit();
    else scenes.requestQuit();
}

void MainMenu_ZA12::describe(engine::Describe<MainMenu_ZA12>& d) {
    using Self = MainMenu_ZA12;
    d.field("dialogexit", &Self::dialogexit)
        .field("play", &Self::play)
        .field("moreapps", &Self::moreapps)
        .field("feedback", &Self::feedback)
        .field("exitbt", &Self::exitbt)
        .field("timeattack", &Self::timeattack)
        .field("buttonSound", &Self::buttonSound)
        .method("Play", &Self::Play)
        .method("TimeAttack", &Self::TimeAttack)
        .method("MoreApps", &Self::MoreApps)
        .method("FeedBack", &Self::FeedBack)
        .method("PrivacyPolicybtn", &Self::PrivacyPolicybtn)
        .method("Exit", &Self::Exit)
        .method("ButtonYes", &Self::ButtonYes)
        .method("ButtonNo", &Self::ButtonNo);
}

}  // namespace game
