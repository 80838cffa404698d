#pragma once
// What the height tasks read and write: the frames a run takes, with the label its result
// lines end with, and each task's lists and bad-record line.
#include <string_view>

#include "geodesy/reference_frame.h"

namespace fuzz {

// In the order of the input's choice.
struct HeightFrame {
    geodesy::ReferenceFrame frame;
    std::string_view label;
};
inline constexpr HeightFrame kHeightFrames[3] = {
    {geodesy::ReferenceFrame::Etrf89, " ETRF-89(PL)"},
    {geodesy::ReferenceFrame::Etrf2005, " ETRF-2005 ep.2008.13"},
    {geodesy::ReferenceFrame::Etrf2000, " ETRF-2000 ep.2011 "},
};

// Task n's lists at [n - 1]: its input list (and a spelling in other letter cases), its
// result list (and an existing one in other cases), and what its bad-record line starts
// with before the whole input line (Windows-1250; task 1 spells it otherwise).
struct HeightTaskLists {
    const char* input;
    const char* inputOtherCase;
    const char* result;
    const char* staleResult;
    std::string_view badPrefix;
};
inline constexpr std::string_view kBadRecordWithE =
    "*** B\xB3\xEA"
    "dny rekord: ";
inline constexpr std::string_view kBadRecord =
    "*** B\xB3"
    "edny rekord: ";
inline constexpr HeightTaskLists kHeightTaskLists[5] = {
    {"bl", "BL", "bln", "BLN", kBadRecordWithE},
    {"blh_e", "Blh_E", "blh_n.1", "BLH_n.1", kBadRecord},
    {"blh_n", "BLH_n", "blh_e.1", "BLH_e.1", kBadRecord},
    {"blh_n86", "BLH_N86", "blh_n07.1", "Blh_N07.1", kBadRecord},
    {"blh_n07", "Blh_n07", "blh_n86.1", "BLH_N86.1", kBadRecord},
};

}  // namespace fuzz
