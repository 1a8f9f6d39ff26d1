#pragma once
// A ring that fills once over `time` seconds of game time (a native ad's timer): it starts
// empty and stays full. A `time` of zero or less fills it at once.
#include "engine/core/Component.h"
#include "engine/core/Describe.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiImage.h"

namespace game {

class Healthbar_NativeAd : public engine::Component {
public:
    engine::Ref<engine::UiImage> circularSilder;
    float time = 1.f;  // seconds to fill completely

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<Healthbar_NativeAd>& d) { describeFill(d); }

protected:
    template <class T>
    static void describeFill(engine::Describe<T>& d) {
        d.field("circularSilder", static_cast<engine::Ref<engine::UiImage> T::*>(&Healthbar_NativeAd::circularSilder))
            .field("time", static_cast<float T::*>(&Healthbar_NativeAd::time));
    }
};

// The same ring for a second kind of panel.
class Healthbar_NativeAd_AG : public Healthbar_NativeAd {
public:
    static void describe(engine::Describe<Healthbar_NativeAd_AG>& d) { describeFill(d); }
};

}  // namespace game
