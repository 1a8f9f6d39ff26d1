/*
 * Draws test ads with UI objects built in code: banners kept in a fixed table of spots, and a
 * single full-screen ad. Banner objects are built the first time a spot is shown and afterwards
 * just switched on and off. The full-screen ad runs from present(), through beginFrame() on each
 * frame, to end(), which the close button, a planned failure or the loss of its objects can
 * trigger. present() freezes the game and end() undoes that before telling the owner. Raw text and
 * image pointers are kept beside object references, so the reference has to be checked before the
 * pointers are used.
 */
#include "engine/services/TestAdOverlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

// Indexed by network number, for object names; it needs one entry per network.
constexpr std::string_view kNetworkKeys[TestAdOverlay::kNetworks] = {"primary", "second"};

const glm::vec4 kFrame{0.16f, 0.17f, 0.2f, 1.f};
const glm::vec4 kFace{0.97f, 0.96f, 0.92f, 1.f};
const glm::vec4 kBadge{1.f, 0.78f, 0.1f, 1.f};
const glm::vec4 kInk{0.12f, 0.12f, 0.14f, 1.f};

// A UI object filling `parent` (or placed by the rect the caller sets afterwards).
Object& uiChild(World& world, Object& parent, std::string name) {
    Object& o = world.createObject(std::move(name), &parent);
    UiRect& rect = o.addComponent<UiRect>();
    rect.anchorMin = {0.f, 0.f};
    rect.anchorMax = {1.f, 1.f};
    rect.size = {0.f, 0.f};
    return o;
}

// Anchor and pivot are the same point, so `position` is the offset from that point of the parent:
// anchor {1, 1} with position {-24, -24} sits 24 units in from the top right corner. The object
// must already have a UiRect, as uiChild() gives it.
void place(Object& o, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    UiRect& rect = *o.component<UiRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.position = position;
    rect.size = size;
}

UiImage& image(Object& o, glm::vec4 colour, bool catchesPointers) {
    UiImage& img = o.addComponent<UiImage>();
    img.color = colour;
    img.catchesPointers = catchesPointers;
    return img;
}

UiText& text(Object& o, std::string_view content, float size, bool bold, glm::vec4 colour) {
    UiText& t = o.addComponent<UiText>();
    t.text = content;
    t.fontSize = size;
    t.bold = bold;
    t.color = colour;
    return t;
}

Object& canvasRoot(World& world, std::string name, int sortOrder, bool fitWholeLayout) {
    Object& root = world.createObject(std::move(name));
    world.keepAcrossScenes(root);
    UiCanvas& canvas = root.addComponent<UiCanvas>();
    // One UI unit is one dp: the screen counts as kScreenHeightDp tall. The full-screen ad
    // keeps its whole card on narrow windows; banners keep their dp size.
    canvas.referenceSize = {kScreenHeightDp * 16.f / 9.f, kScreenHeightDp};
    canvas.match = 1.f;
    canvas.matchByAspect = fitWholeLayout;
    canvas.sortOrder = sortOrder;
    return root;
}

}  // namespace

TestAdOverlay::TestAdOverlay(World& world, double countdownSeconds) : world_(world), countdown_(countdownSeconds) {}

TestAdOverlay::~TestAdOverlay() = default;

// Spots are ordered by network, then anchor, then size, so network 1 starts at kBannerAnchorCount
// * kBannerSizeCount. Nothing is range-checked here; the public banner methods check the network
// first.
int TestAdOverlay::spotIndex(int network, BannerAnchor anchor, BannerSize size) {
    return (network * kBannerAnchorCount + static_cast<int>(anchor)) * kBannerSizeCount + static_cast<int>(size);
}

Object& TestAdOverlay::bannerRoot() {
    if (Object* root = bannerRoot_.get()) return *root;
    // With the root gone its banners are gone too, and their `details` pointers would dangle, so
    // every spot starts afresh.
    for (BannerSpot& s : spots_) s = {};
    Object& root = canvasRoot(world_, "TestAdBanners", kBannerLayer, false);
    bannerRoot_ = root.ref();
    return root;
}

// Returns the spot, building its objects on first use. bannerRoot() has to come before the look at
// s.object, because it may clear the table.
TestAdOverlay::BannerSpot& TestAdOverlay::spot(int network, BannerAnchor anchor, BannerSize size) {
    Object& root = bannerRoot();
    BannerSpot& s = spots_[spotIndex(network, anchor, size)];
    if (s.object) return s;

    const glm::vec2 dp = bannerSizeDp(size, {kScreenHeightDp * 16.f / 9.f, kScreenHeightDp});
    const glm::vec2 at = anchorPoint(anchor);
    Object& banner = uiChild(world_, root,
                             fmt::format("TestBanner.{}.{}.{}", kNetworkKeys[network], bannerAnchorName(anchor),
                                         bannerSizeName(size)));
    UiRect& rect = *banner.component<UiRect>();
    // The anchors span the parent's width and the size adds nothing to it, so the banner follows
    // the canvas width; just the height is fixed.
    if (size == BannerSize::SmartFullWidth) {
        rect.anchorMin = {0.f, at.y};
        rect.anchorMax = {1.f, at.y};
        rect.pivot = at;
        rect.size = {0.f, dp.y};
    } else {
        place(banner, at, {0.f, 0.f}, dp);
    }
    Object& face = uiChild(world_, banner, "Face");
    // Four units less each way leaves a 2-unit margin on each side, which the edges below fill.
    face.component<UiRect>()->size = {-4.f, -4.f};
    image(face, kFace, false);
    // The frame as four thin edges rather than a card under the face: half the pixels to fill.
    const struct {
        const char* name;
        glm::vec2 anchorMin, anchorMax, size;
    } edges[] = {{"EdgeTop", {0.f, 1.f}, {1.f, 1.f}, {0.f, 2.f}},
                 {"EdgeBottom", {0.f, 0.f}, {1.f, 0.f}, {0.f, 2.f}},
                 {"EdgeLeft", {0.f, 0.f}, {0.f, 1.f}, {2.f, 0.f}},
                 {"EdgeRight", {1.f, 0.f}, {1.f, 1.f}, {2.f, 0.f}}};
    for (const auto& e : edges) {
        Object& edge = uiChild(world_, banner, e.name);
        UiRect& r = *edge.component<UiRect>();
        r.anchorMin = e.anchorMin;
        r.anchorMax = e.anchorMax;
        // Where both anchors meet, the pivot goes to that same edge so that the strip grows
        // inwards. EdgeTop gets pivot {0.5, 1} and covers the top 2 units of the banner.
        r.pivot = {e.anchorMin.x == e.anchorMax.x ? e.anchorMin.x : 0.5f, e.anchorMin.y == e.anchorMax.y ? e.anchorMin.y : 0.5f};
        r.size = e.size;
        image(edge, kFrame, false);
    }

    const bool tall = dp.y >= 120.f;
    // A banner 50 high gives 15; one 90 high would give 27 and is held at 22. In the low layout
    // the first makes a badge 69 wide and 38 high.
    const float lineHeight = std::clamp(dp.y * 0.3f, 12.f, 22.f);
    Object& badge = uiChild(world_, face, "Badge");
    const glm::vec2 badgeSize = tall ? glm::vec2(120.f, 34.f) : glm::vec2(lineHeight * 4.6f, dp.y - 12.f);
    place(badge, tall ? glm::vec2(0.5f, 1.f) : glm::vec2(0.f, 0.5f), tall ? glm::vec2(0.f, -14.f) : glm::vec2(6.f, 0.f),
          badgeSize);
    image(badge, kBadge, false);
    Object& badgeLabel = uiChild(world_, badge, "Label");
    text(badgeLabel, "TEST AD", tall ? 20.f : lineHeight * 0.95f, true, kInk);

    Object& details = uiChild(world_, face, "Details");
    UiRect& detailsRect = *details.component<UiRect>();
    if (tall) {
        // The text area gives up height and moves down to clear the badge hanging from the top.
        detailsRect.size = {-24.f, -70.f};
        detailsRect.position = {0.f, -24.f};
    } else {
        // The badge sits on the left, so the text is narrowed and moved right by half the badge
        // width plus 3. For a 69-wide badge it is 87 narrower than the face and moves 37.5,
        // leaving 6 units between badge and text.
        detailsRect.size = {-(badgeSize.x + 18.f), 0.f};
        detailsRect.position = {(badgeSize.x + 6.f) * 0.5f, 0.f};
    }
    s.details = &text(details, "", tall ? 20.f : lineHeight * 0.8f, false, kInk);
    s.object = banner.ref();
    // Matches `shown`, which is false in a new spot; setBanner() relies on the two agreeing.
    banner.setActive(false);
    return s;
}

void TestAdOverlay::setBanner(int network, BannerAnchor anchor, BannerSize size, std::string_view networkName,
                              std::string_view placement, bool visible) {
    if (network < 0 || network >= kNetworks) return;
    BannerSpot* s = &spots_[spotIndex(network, anchor, size)];
    // Hiding a banner that has no object builds nothing.
    if (!visible && !s->object) return;
    // Goes through spot() even for a known banner, since the objects may have been destroyed since
    // the last call.
    s = &spot(network, anchor, size);
    if (visible) {
        std::string label = fmt::format("{}\n{}  {}", networkName, placement.empty() ? "(no unit)" : placement,
                                        bannerSizeName(size));
        if (s->details->text != label) s->details->text = std::move(label);
    }
    // The object is switched on a change of state alone, so callers may repeat the same request
    // freely.
    if (s->shown != visible) s->object->setActive(visible);
    s->shown = visible;
}

bool TestAdOverlay::bannerShown(int network, BannerAnchor anchor, BannerSize size) const {
    if (network < 0 || network >= kNetworks) return false;
    const BannerSpot& s = spots_[spotIndex(network, anchor, size)];
    // `shown` can outlive a destroyed object until the table is next cleared, so both are tested.
    return s.object && s.shown;
}

Object* TestAdOverlay::bannerObject(int network, BannerAnchor anchor, BannerSize size) const {
    if (network < 0 || network >= kNetworks) return nullptr;
    // A hidden banner keeps its object, so a result here does not mean it is visible.
    return spots_[spotIndex(network, anchor, size)].object.get();
}

// ---------------------------------------------------------------- full screen

void TestAdOverlay::buildFullScreen() {
    // The member pointers set below live as long as this root does; present() builds everything
    // again when screen_ is empty.
    Object& root = canvasRoot(world_, "TestAdScreen", kFullScreenLayer, true);
    screen_ = root.ref();
    Object& backdrop = uiChild(world_, root, "Backdrop");
    image(backdrop, {0.05f, 0.06f, 0.08f, 1.f}, true);  // takes every touch: nothing reaches the game

    Object& card = uiChild(world_, root, "Card");
    place(card, {0.5f, 0.5f}, {0.f, 10.f}, {760.f, 420.f});
    image(card, kFace, true);
    Object& badge = uiChild(world_, card, "Badge");
    place(badge, {0.5f, 1.f}, {0.f, -34.f}, {300.f, 84.f});
    image(badge, kBadge, true);
    title_ = &text(uiChild(world_, badge, "Title"), "TEST AD", 56.f, true, kInk);
    Object& kind = uiChild(world_, card, "Network");
    place(kind, {0.5f, 0.5f}, {0.f, 40.f}, {700.f, 44.f});
    network_ = &text(kind, "", 30.f, true, kInk);
    Object& placement = uiChild(world_, card, "Placement");
    place(placement, {0.5f, 0.5f}, {0.f, -10.f}, {700.f, 40.f});
    placement_ = &text(placement, "", 24.f, false, kInk);

    Object& bar = uiChild(world_, card, "ProgressFrame");
    place(bar, {0.5f, 0.f}, {0.f, 96.f}, {620.f, 22.f});
    image(bar, kFrame, true);
    Object& fill = uiChild(world_, bar, "Progress");
    fill.component<UiRect>()->size = {-6.f, -6.f};
    progress_ = &image(fill, kBadge, true);
    progress_->fillMethod = FillMethod::Horizontal;
    progress_->fillAmount = 0.f;
    Object& count = uiChild(world_, card, "Countdown");
    place(count, {0.5f, 0.f}, {0.f, 44.f}, {620.f, 40.f});
    countdownText_ = &text(count, "", 26.f, false, kInk);

    // A child of the root rather than the card, so it keeps to the corner of the screen.
    Object& closeButton = uiChild(world_, root, "TestAdClose");
    place(closeButton, {1.f, 1.f}, {-24.f, -24.f}, {170.f, 64.f});
    image(closeButton, {0.93f, 0.93f, 0.93f, 1.f}, true);
    UiButton& button = closeButton.addComponent<UiButton>();
    button.clicked.subscribe([this] { close(); });
    closeLabel_ = &text(uiChild(world_, closeButton, "Label"), "", 28.f, true, kInk);
    root.setActive(false);
}

Object* TestAdOverlay::fullScreenObject() const { return screen_.get(); }

// The views in `content` are copied into texts during the call, so they need not outlive it.
// `owner` is just compared, in forget(), and never dereferenced.
bool TestAdOverlay::present(const FullScreenContent& content, const void* owner, EndHandler onEnd) {
    if (showing_) return false;
    if (!screen_) buildFullScreen();
    network_->text = fmt::format("{}  ·  {}", content.network, content.kind);
    placement_->text = content.placement.empty() ? std::string("(no unit)") : std::string(content.placement);
    title_->text = "TEST AD";
    // Set before updateCountdown() below, because remainingSeconds() gives 0 while nothing is
    // showing.
    showing_ = true;
    // Real time, because the game's time scale is 0 while the ad is up.
    shownAt_ = world_.time().realTime();
    // No countdown second is negative, so -1 forces the first update to write both labels, even
    // over those of the previous ad.
    shownSecond_ = -1;
    failure_ = content.failure;
    failsAfter_ = content.failsAfter;
    owner_ = owner;
    onEnd_ = std::move(onEnd);
    // Must be read before the scale is set to 0, or end() would leave the game frozen.
    scaleFound_ = world_.time().scale();
    world_.time().setScale(0.f);
    if (auto* input = world_.get<InputSystem>()) input->holdFromGame(true);
    updateCountdown();
    screen_->setActive(true);
    Log::info(fmt::format("test ad on screen: {} {} '{}'", content.network, content.kind, content.placement));
    return true;
}

double TestAdOverlay::remainingSeconds() const {
    if (!showing_) return 0.0;
    return std::max(0.0, countdown_ - (world_.time().realTime() - shownAt_));
}

void TestAdOverlay::updateCountdown() {
    const double remaining = remainingSeconds();
    // With 2 of 5 seconds left the bar is 0.6 full.
    progress_->fillAmount = static_cast<float>(1.0 - remaining / countdown_);
    // Rounds up, so 4.2 seconds left reads 5 and the label reaches 0 when the time is over. The
    // small subtraction keeps a rounding error just above 3 from reading 4.
    const int second = static_cast<int>(std::ceil(remaining - 1e-9));
    if (second == shownSecond_) return;
    shownSecond_ = second;
    // Short texts: they stay in the strings' own storage, so the countdown allocates nothing.
    if (second > 0) {
        countdownText_->text = fmt::format("Ends in {} s", second);
        closeLabel_->text = "Skip  ×";
    } else {
        countdownText_->text = "Ad complete";
        closeLabel_->text = "Close  ×";
    }
}

void TestAdOverlay::beginFrame(World&) {
    if (!showing_) return;
    // Comes before updateCountdown(), whose pointers are dead once the objects are destroyed.
    if (!screen_) {
        // Someone destroyed the overlay's objects: the ad cannot be seen, so it ends.
        end(Ending::Failed);
        return;
    }
    // The tolerance lets a frame that lands on failsAfter_, give or take rounding, count as having
    // reached it.
    if (failure_ && world_.time().realTime() - shownAt_ + 1e-9 >= failsAfter_) {
        end(Ending::Failed);
        return;
    }
    updateCountdown();
}

void TestAdOverlay::close() {
    if (!showing_) return;
    end(remainingSeconds() <= 0.0 ? Ending::Completed : Ending::Skipped);
}

// The owner is compared so that one ad object going away cannot silence another's ad. The ad
// itself carries on, and end() still gives time and input back.
void TestAdOverlay::forget(const void* owner) {
    if (showing_ && owner_ == owner) {
        owner_ = nullptr;
        onEnd_ = nullptr;
    }
}

void TestAdOverlay::end(Ending ending) {
    showing_ = false;
    // The screen may already be gone when beginFrame() ends the ad for that reason.
    if (Object* screen = screen_.get()) screen->setActive(false);
    // The scale the ad found, not 1: an ad over a dialog that froze the game leaves it frozen.
    world_.time().setScale(scaleFound_);
    if (auto* input = world_.get<InputSystem>()) input->holdFromGame(false);
    owner_ = nullptr;
    // The handler is taken out and called last, when time, input and showing_ are restored, so it
    // may present another ad at once. That call replaces onEnd_, which must not be the function
    // then running.
    EndHandler handler = std::move(onEnd_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onEnd_ = nullptr;
    if (handler) handler(ending);
}

}  // namespace engine
