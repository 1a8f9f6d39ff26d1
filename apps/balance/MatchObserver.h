#pragma once
// Watches a fight the way its HUD does: the class-wide health changes of both fighters (each
// fall is a blow landed) and the health bars' own knock-out count, which decides the match.
// It reads the game's state and changes nothing.
#include <optional>

#include "apps/balance/FightView.h"
#include "apps/balance/MatchResult.h"
#include "engine/core/Handle.h"
#include "game/core/Health_agwrhone.h"

namespace engine {
class Time;
class WorldObjects;
}  // namespace engine
namespace game {
class HealthBar;
}

namespace balance {

class MatchObserver {
public:
    MatchObserver(engine::WorldObjects& objects, const engine::Time& time);
    ~MatchObserver();
    MatchObserver(const MatchObserver&) = delete;
    MatchObserver& operator=(const MatchObserver&) = delete;

    // After each frame.
    void frameDone();

    bool fightOn() const { return fightStartedAt_.has_value(); }
    bool decided() const { return winner_ != nullptr; }
    double fightSeconds() const;
    // What the player sees: the fighters' places and the two bars.
    FightView view() const;
    // The result so far (level, bot and seed are the caller's to fill in).
    MatchResult result() const;

private:
    void healthChanged(float percentage, engine::Object* fighter);

    engine::WorldObjects& objects_;
    const engine::Time& time_;
    // The HUD's bars, found once a match and again only if gone, not searched for every frame.
    engine::Ref<game::HealthBar> bar_;
    game::Health_agwrhone::OnHealthChange::Token subscription_ = 0;
    std::optional<double> fightStartedAt_;
    double decidedAt_ = 0;
    long fightFrames_ = 0;
    const char* winner_ = nullptr;
    float playerHealth_ = 1.f;
    float opponentHealth_ = 1.f;
    int playerBlows_ = 0;
    int opponentBlows_ = 0;
};

}  // namespace balance
