#pragma once
// The datum of the normal heights: the model file that gives it and the texts that name it.
// Kronstadt'86 (PL-KRON86-NH) is the legacy datum of older lists; PL-EVRF2007-NH is the only
// height system in force in Poland since 2024. Both models are given above GRS80 in ETRF2000,
// so the frame step is the same for both.
#include <string>
#include <string_view>

namespace geoid {

enum class HeightDatum { Kronstadt86, Evrf2007 };

// The model file of PL-geoid-2021 (EVRF2007), beside the program like quasimod_2008R.bin.
inline constexpr const char* kEvrf2007ModelFileName = "quasimod_EVRF2007.bin";

// quasimod_2008R.bin (Kronstadt'86) or quasimod_EVRF2007.bin.
const char* ModelFileName(HeightDatum datum) noexcept;

// The 16 characters between the normal height and the frame in a task-2 line:
// " KRONSTADT-86 z " or " EVRF2007     z ".
std::string_view NormalHeightLabel(HeightDatum datum) noexcept;

// A run's message as the datum has it: Kronstadt'86 leaves it as it is; EVRF2007 adds a line
// naming the datum, so that no list leaves the program with heights of an unnamed datum.
std::string WithDatumNote(std::string_view message, HeightDatum datum);

}  // namespace geoid
