#pragma once
// Every fighter clip, authored as key poses of the shared skeleton.
#include <vector>

#include "tools/clipgen/ClipSampler.h"

namespace clipgen {

std::vector<Clip> fighterClips();

// The fighting stance every clip starts from and returns to.
Pose guardPose();

}  // namespace clipgen
