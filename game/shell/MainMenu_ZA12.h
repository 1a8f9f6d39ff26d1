#pragma once
// The fight flow's main menu: Play, More apps, Rate, Privacy policy and Exit with its
// confirmation. When the player comes back from a fight it also clears away the fight's
// interface, which survives scene loads, so that the next fight builds it afresh.
#include <string>
#include <string_view>

#include "engine/audio/SoundRef.h"
#include "engine/core/Component.h"

namespace game {

class MainMenu_ZA12 : public engine::Component {
public:
    engine::ObjectRef dialogexit;  // the exit confirmation
    engine::ObjectRef play;        // the main buttons, hidden while the exit dialog shows
    engine::ObjectRef moreapps;
    engine::ObjectRef feedback;
    engine::ObjectRef exitbt;
    engine::ObjectRef timeattack;  // optional: the button of the second way to play
    engine::SoundRef buttonSound;  // played through the sound emitter on this object

    // The stored package identifier as of the last menu start.
    static inline std::string BundleIdentifier;

    void onCreate() override;
    void onStart() override;

    void Play();
    void TimeAttack();  // the Time Attack splash
    void MoreApps();
    void FeedBack();
    void PrivacyPolicybtn();
    void Exit();
    void ButtonYes();
    void ButtonNo();

    // The store page of a package: "market://details?id=" and the identifier, with anything
    // but letters, digits, '.', '_' and '-' percent-encoded so that it stays one query value.
    static std::string ratingLink(std::string_view packageId);
    // Opens a link through the platform (which allows only http, https and market links and
    // starts no shell); without a platform the link is refused with a log line.
    static bool openLink(engine::Services& services, const std::string& url);
    // Through the platform when there is one, else straight to the world.
    static void quitApplication(engine::Services& services, engine::WorldScenes& scenes);

    static void describe(engine::Describe<MainMenu_ZA12>& d);

private:
    void clickSound();
    void showMainButtons(bool shown);
};

}  // namespace game
