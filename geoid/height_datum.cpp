#include "geoid/height_datum.h"

#include "geoid/model_grid.h"

namespace geoid {

const char* ModelFileName(HeightDatum datum) noexcept {
    return datum == HeightDatum::Evrf2007 ? kEvrf2007ModelFileName : kModelFileName;
}

std::string_view NormalHeightLabel(HeightDatum datum) noexcept {
    return datum == HeightDatum::Evrf2007 ? std::string_view(" EVRF2007     z ")
                                          : std::string_view(" KRONSTADT-86 z ");
}

std::string WithDatumNote(std::string_view message, HeightDatum datum) {
    std::string text(message);
    if (datum == HeightDatum::Evrf2007) text += "\nwysokości normalne w układzie PL-EVRF2007-NH";
    return text;
}

}  // namespace geoid
