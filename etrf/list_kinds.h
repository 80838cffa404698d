#pragma once
// The lists a transformation run can write, as a table of list kinds: for each kind its name
// pattern, its heading, the formatter of a point's line and what that line needs of the
// point. A run writes a set of kinds (the result list always; the additional lists as
// chosen); the choices of the window's second combo box and of `koordex-batch --extra` are
// rows of one table of sets. Adding a list kind: an enumerator, a row and its formatter.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "etrf/xyz_record.h"
#include "geodesy/grs80.h"
#include "geodesy/list_fields.h"
#include "geodesy/reference_frame.h"

namespace etrf {

using geodesy::ReferenceFrame;

// In the order the run creates the lists and writes a point's lines. Xyz is the input list of
// geocentric X, Y, Z ("XYZ_1989"), read, never written.
enum class ListKind : int { Xyz, Result, Blh, Puw1992, Pl2000 };
inline constexpr std::size_t kListKindCount = 5;

inline constexpr std::size_t KindIndex(ListKind kind) noexcept {
    return static_cast<std::size_t>(kind);
}

class ListKindSet {
public:
    constexpr ListKindSet() = default;
    constexpr ListKindSet(std::initializer_list<ListKind> kinds) {
        for (ListKind kind : kinds) bits_ |= Bit(kind);
    }
    constexpr bool Has(ListKind kind) const noexcept { return (bits_ & Bit(kind)) != 0; }
    constexpr ListKindSet With(ListKind kind) const noexcept {
        ListKindSet set = *this;
        set.bits_ |= Bit(kind);
        return set;
    }
    constexpr ListKindSet Without(ListKind kind) const noexcept {
        ListKindSet set = *this;
        set.bits_ &= ~Bit(kind);
        return set;
    }
    constexpr bool Empty() const noexcept { return bits_ == 0; }
    constexpr bool operator==(const ListKindSet&) const = default;

private:
    static constexpr unsigned Bit(ListKind kind) noexcept { return 1u << KindIndex(kind); }
    unsigned bits_ = 0;
};

// The BLH and PUW 1992 lists together (the choice "BLH oraz  PUW92").
inline constexpr ListKindSet kBlhAndPuw1992{ListKind::Blh, ListKind::Puw1992};

// What a kind's line needs of the point beyond its name.
enum PointNeeds : unsigned {
    kNeedsXyz = 1,  // X, Y, Z in the output frame
    kNeedsBL = 2,   // B, L on GRS80
    kNeedsH = 4,    // H on GRS80
};

// A transformed point as the formatters see it.
struct PointToWrite {
    std::string_view name;                  // the first 16 bytes of the record's name
    geodesy::Cartesian xyz{};               // metres, output frame
    const geodesy::Geodetic* blh = nullptr; // B, L (seconds of arc), H (m) on GRS80; null when
                                            // the conversion failed (the line says so)
    bool heightMissing = false;             // made with H = 0: no H or X, Y, Z is written
};

// What every line of a run shares.
struct LineStyle {
    int decimals = 4;              // of the plane coordinates and X, Y, Z
    std::string_view inputLabel;   // " ETRF-1989 "
    std::string_view outputLabel;
};

// Appends the point's line (without its line end) to `line`; complete or nothing.
using LineFormatter = void (*)(const PointToWrite& point, const LineStyle& style,
                               std::string& line);

// Reads one input line of the kind into the record the run transforms: its name and its
// X, Y, Z in the input frame (etrf/xyz_record.h). `fields` is scratch space.
using RecordReader = XyzRecord (*)(std::string_view line, geodesy::LineFields& fields);

struct ListKindRow {
    ListKind kind;
    std::string_view namePattern;            // '#' stands for the frame's year: "blh_#"
    std::span<const std::string_view> heading;  // lines written before the points
    LineFormatter format;                    // null: the kind is never written
    unsigned needs;                          // PointNeeds
    RecordReader read;                       // null: the kind is not read as input
};

// Indexed by KindIndex.
extern const std::array<ListKindRow, kListKindCount> kListKinds;

inline const ListKindRow& RowOf(ListKind kind) { return kListKinds[KindIndex(kind)]; }

// "1989", "2005", "2000"; `frame` must be chosen (std::invalid_argument otherwise).
std::string_view FrameYear(ReferenceFrame frame);

// The list of `kind` in `frame`: "XYZ_2000", "XYZ_2000.1", "blh_2000", "xy92_2000",
// "xy2000_2000".
std::string ListName(ListKind kind, ReferenceFrame frame);

// Whether any kind of `kinds` needs `needs`.
bool AnyNeeds(ListKindSet kinds, unsigned needs);

// One choice of additional lists: the window's combo item of the same place, and the batch
// tool's name for it.
struct AdditionalListChoice {
    std::string_view batchName;  // "--extra" value
    ListKindSet kinds;
};

// In the order of the combo box's items ("bez dodatków" ... "wszystkie trzy").
extern const std::array<AdditionalListChoice, 8> kAdditionalListChoices;

// Whether a list of the kind can be a run's input (its row has a reader).
inline bool IsInputForm(ListKind kind) { return RowOf(kind).read != nullptr; }

// One choice of the input form: the window's item of the same place (the box "postać zbioru
// wejściowego") and the batch tool's name for it. Each form is read as KOORDEX writes its own
// list of that kind and as plain lines of a name and numbers (etrf/input_records.h).
struct InputFormChoice {
    ListKind kind;
    std::string_view windowItem;  // "XYZ", "BLH", "PUW 1992", "PL-2000"
    std::string_view batchName;   // "--input" value: "xyz", "blh", "puw92", "pl2000"
};

// In the order of the box's items, XYZ first.
extern const std::array<InputFormChoice, 4> kInputFormChoices;

}  // namespace etrf
