#pragma once
// The additional lists of one run: creates them with their headings, writes each point's
// lines, closes them. Lists are named after the output frame ("blh_2000", "xy92_2000",
// "xy2000_2000");
// an existing list of the same name in another letter case is the one replaced.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "etrf/extra_lines.h"
#include "etrf/line_batch.h"
#include "etrf/run_types.h"
#include "platform/list_io.h"

namespace etrf {

class ExtraListWriter {
public:
    ExtraListWriter();
    ~ExtraListWriter();  // closes what is still open; errors then are lost: call Close()

    // Creates (empties) the BLH list when `extra` is Blh or Both and writes its heading,
    // then the PUW 1992 list when Puw or Both, then the PL-2000 list when `pl2000`. Throws
    // platform::FileError; a list created before the failure stays open until Close() or
    // destruction.
    void Open(const std::string& workFolder, ReferenceFrame input, ReferenceFrame output,
              int outputDecimals, ExtraLists extra, bool pl2000 = false);
    // The same on lists a run has created (platform/run_outputs.h), any of them null when not
    // written; they stay the run's, which must keep them open while this writes.
    void Attach(platform::ListWriter* blh, platform::ListWriter* puw, platform::ListWriter* xy2000,
                ReferenceFrame input, ReferenceFrame output, int outputDecimals);

    // One point, X, Y, Z in metres in the output frame: at most one line in each open list.
    void WritePoint(std::string_view pointName, geodesy::Cartesian point);

    // Lines already made by an ExtraLineFormatter with the same settings, in order.
    void WriteLines(const LineBatch& blh, const LineBatch& puw, const LineBatch& xy2000);

    // Closes the BLH list, then the PUW 1992 list, then the PL-2000 list. Throws
    // platform::FileError; the others are still closed.
    void Close();

    bool BlhOpen() const noexcept { return blh_ != nullptr; }
    bool PuwOpen() const noexcept { return puw_ != nullptr; }
    bool Xy2000Open() const noexcept { return xy2000_ != nullptr; }

private:
    std::unique_ptr<platform::ListWriter> owned_[3];  // the lists Open() created
    platform::ListWriter* blh_ = nullptr;
    platform::ListWriter* puw_ = nullptr;
    platform::ListWriter* xy2000_ = nullptr;
    std::unique_ptr<ExtraLineFormatter> formatter_;
    std::string blhLine_;
    std::string puwLine_;
    std::string xy2000Line_;
};

}  // namespace etrf
