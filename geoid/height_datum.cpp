#include "geoid/height_datum.h"

#include "geoid/model_grid.h"
#include "platform/file_system.h"

namespace geoid {

const std::array<HeightDatumRow, 2> kHeightDatums = {{
    {HeightDatum::Kronstadt86, kModelFileName, " KRONSTADT-86 z ", "", "kron86"},
    {HeightDatum::Evrf2007, kEvrf2007ModelFileName, " EVRF2007     z ",
     "\nwysokości normalne w układzie PL-EVRF2007-NH", "evrf2007"},
}};

const HeightDatumRow& DatumOf(HeightDatum datum) noexcept {
    return kHeightDatums[datum == HeightDatum::Evrf2007 ? 1 : 0];
}

ModelLocation LocateModel(HeightDatum datum, const std::string& workFolder,
                          const std::string& modelPath, const std::string& otherFolder) {
    if (!modelPath.empty()) return {modelPath, modelPath};
    const char* name = ModelFileName(datum);
    std::string path = platform::ResolveListPath(workFolder, name);
    if (!otherFolder.empty() && !platform::FileExists(path)) {
        path = platform::ResolveListPath(otherFolder, name);
    }
    return {path, name};
}

std::string WithDatumNote(std::string_view message, HeightDatum datum) {
    std::string text(message);
    text += DatumOf(datum).note;
    return text;
}

}  // namespace geoid
