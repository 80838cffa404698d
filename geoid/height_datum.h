#pragma once
// The datum of the normal heights, resolved from one value: the model file that gives it,
// where a run finds that file, and the texts that name it. Kronstadt'86 (PL-KRON86-NH) is the
// legacy datum of older lists; PL-EVRF2007-NH is the only height system in force in Poland
// since 2024. Both models are given above GRS80 in ETRF2000, so the frame step is the same
// for both.
#include <array>
#include <string>
#include <string_view>

namespace geoid {

enum class HeightDatum { Kronstadt86, Evrf2007 };

// The model file of PL-geoid-2021 (EVRF2007), beside the program like quasimod_2008R.bin.
inline constexpr const char* kEvrf2007ModelFileName = "quasimod_EVRF2007.bin";

struct HeightDatumRow {
    HeightDatum datum;
    const char* modelFileName;           // beside the lists (or the program)
    std::string_view normalHeightLabel;  // the 16 characters between the normal height and
                                         // the frame in a line that names the datum
    std::string_view note;               // added to every message of a run (may be empty)
    std::string_view batchName;          // `quasimod-batch --datum` value
};

extern const std::array<HeightDatumRow, 2> kHeightDatums;

const HeightDatumRow& DatumOf(HeightDatum datum) noexcept;

// quasimod_2008R.bin (Kronstadt'86) or quasimod_EVRF2007.bin.
inline const char* ModelFileName(HeightDatum datum) noexcept { return DatumOf(datum).modelFileName; }

// The model file of a run: `modelPath` when given (it then names itself in the messages),
// else the datum's file in the work folder (whatever the letter case of its name), else, when
// `otherFolder` is given and the work folder has none, the one there.
struct ModelLocation {
    std::string path;
    std::string name;  // as the missing-file message names it
};
ModelLocation LocateModel(HeightDatum datum, const std::string& workFolder,
                          const std::string& modelPath, const std::string& otherFolder);

// A run's message as the datum has it: Kronstadt'86 leaves it as it is; EVRF2007 adds a line
// naming the datum, so that no list leaves the program with heights of an unnamed datum.
std::string WithDatumNote(std::string_view message, HeightDatum datum);

}  // namespace geoid
