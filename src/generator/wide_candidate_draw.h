// A candidate's slots drawn sixteen at a time side by side, with the 512-bit instructions of
// newer x86 processors: each draw's generator state is computed from the state before the batch,
// so no draw waits for the one before it, and neither a repeat nor the end of the candidate
// costs a branch. The numbers, their order and the generator's state after the candidate are
// the plain way's.
#pragma once

#include <cstdint>

#include "generator/candidate.h"

namespace numora {

// Whether this processor has the instructions (looked up once).
bool wideCandidateDrawAvailable();

// Fills candidate.tipp[1..size] (sorted) and the cross sum from one batch of sixteen draws from
// `state` and steps `state` past the draw that brought the last number; false, with nothing
// changed, when sixteen draws do not bring `size` different numbers or the processor lacks the
// instructions. The caller zeroes tipp first.
bool drawCandidateWide(Candidate& candidate, int size, const CandidatePool& pool,
                       std::uint32_t& state);

}  // namespace numora
