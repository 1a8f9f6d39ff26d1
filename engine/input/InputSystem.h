#pragma once
// Keys, game-pad buttons, named axes and pointers with this frame's values. Runs first in
// the frame: it reads the platform's SDL events (or a replay), plays input scripts, records,
// and lets the desktop controls turn keys into touches. Everything reaches the same state
// through the same events, so scripted input behaves exactly like the devices.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/AxisSet.h"
#include "engine/input/DesktopControls.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerTarget.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/input/SdlDevices.h"

namespace engine {

class InputSystem : public WorldSystem {
public:
    InputSystem();
    explicit InputSystem(AxisSet axes);
    ~InputSystem() override;

    void beginFrame(World& world) override;

    // --- keys and pad buttons, by the game's key codes ---
    bool key(int code) const;      // held
    bool keyDown(int code) const;  // went down this frame
    bool keyUp(int code) const;    // came up this frame

    // --- axes ---
    // A named axis: keys glide by the axis' sensitivity and gravity, pads read directly;
    // the stronger of the two wins. An unknown name reads 0 (and is logged once).
    float axis(std::string_view name) const;
    // The same without gliding: keys read −1, 0 or 1.
    float axisRaw(std::string_view name) const;
    // The strongest value of that pad axis over all pads (−1 … 1, y down, no dead zone).
    float padAxis(PadAxis axis) const;
    void setAxes(AxisSet axes);
    const AxisSet& axes() const { return axes_; }

    // --- pointers: down, held, or released this frame ---
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* pointer(int id) const;

    int connectedPads() const { return devices_.connectedPads(); }

    // While held (a full-screen ad covers the game), keys, pad buttons and axes read as idle
    // to everyone but the desktop controls, which go on pressing the widgets on top.
    void holdFromGame(bool held) { heldFromGame_ = held; }
    bool heldFromGame() const { return heldFromGame_; }

    // --- virtual devices ---
    // Plays a script alongside the devices (the runner's --input).
    void playScript(InputScript script);
    // Plays a recording in place of the devices and scripts (the runner's --replay).
    void playReplay(InputScript recording);
    bool replaying() const { return static_cast<bool>(replay_); }
    // True once every script (and the replay) has played its last command.
    bool scriptsFinished() const;
    // Writes what the devices and scripts do from now on (the runner's --record). Set the
    // desktop controls first: the recording notes whether they were on.
    void record(std::unique_ptr<InputRecorder> recorder);
    const InputRecorder* recorder() const { return recorder_.get(); }
    // An event for the next frame, taken like one from a device (and recorded).
    void queue(const InputEvent& event);

    // Keys and pads driving the on-screen controls (desktop play).
    void setDesktopControls(DesktopControls controls);
    void clearDesktopControls() { desktop_.reset(); }
    bool desktopControlsOn() const { return desktop_.has_value(); }
    // How scripts and the desktop controls find UI objects; the UI installs these.
    void setTargetLocator(TargetLocator locator) { locator_ = std::move(locator); }
    void setTargetLister(TargetLister lister) { lister_ = std::move(lister); }
    // The widget the desktop controls' menu keys have chosen (for the UI to highlight).
    std::optional<PointerTarget> menuFocus() const { return desktop_ ? desktop_->focus() : std::nullopt; }

private:
    bool gameMayRead() const { return !heldFromGame_ || desktopReading_; }
    void startFrame();
    void apply(const InputEvent& event);
    void updateAxes(float realDelta);
    float padValue(const AxisDefinition& axis) const;
    float keyValue(const AxisDefinition& axis) const;
    const AxisDefinition* findAxis(std::string_view name, int* index) const;
    Pointer* findPointer(int id);

    static constexpr int kAxisSlots = kPadSlots + 1;  // the pads, then the scripts' pad

    AxisSet axes_;
    std::vector<float> axisValues_;
    mutable std::vector<std::string> reportedAxes_;

    std::array<std::uint16_t, key::Count> held_{};  // one bit per device holding the key
    std::array<bool, key::Count> down_{};
    std::array<bool, key::Count> up_{};
    std::array<std::array<float, kPadAxisCount>, kAxisSlots> padAxes_{};
    std::vector<Pointer> pointers_;

    SdlDevices devices_;
    std::vector<ScriptPlayer> scripts_;
    std::unique_ptr<ScriptPlayer> replay_;
    std::unique_ptr<InputRecorder> recorder_;
    std::optional<DesktopControls> desktop_;
    TargetLocator locator_;
    TargetLister lister_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frameEvents_;
    std::vector<InputEvent> desktopEvents_;
    bool heldFromGame_ = false;
    bool desktopReading_ = false;
};

}  // namespace engine
