#include "etrf/extra_list_writer.h"

#include <exception>

#include "etrf/frame_lists.h"
#include "geodesy/floating_point_flags.h"
#include "platform/file_system.h"

namespace etrf {

namespace {
void WriteHeading(platform::ListWriter* list, const std::string_view (&heading)[3]) {
    if (list == nullptr) return;
    for (std::string_view line : heading) list->WriteLine(line);
}
}  // namespace

ExtraListWriter::ExtraListWriter() = default;
ExtraListWriter::~ExtraListWriter() = default;

void ExtraListWriter::Open(const std::string& workFolder, ReferenceFrame input,
                           ReferenceFrame output, int outputDecimals, ExtraLists extra,
                           bool pl2000) {
    const FrameLists& lists = ListsOfFrame(output);
    formatter_ = std::make_unique<ExtraLineFormatter>(input, output, outputDecimals);
    const auto create = [&](std::unique_ptr<platform::ListWriter>& owned, std::string_view name,
                            platform::ListWriter*& list, const std::string_view (&heading)[3]) {
        owned = std::make_unique<platform::ListWriter>(platform::ResolveListPath(workFolder, name));
        list = owned.get();
        WriteHeading(list, heading);
    };
    if (extra == ExtraLists::Blh || extra == ExtraLists::Both) {
        create(owned_[0], lists.blhList, blh_, kBlhHeading);
    }
    if (extra == ExtraLists::Puw || extra == ExtraLists::Both) {
        create(owned_[1], lists.puwList, puw_, kPuwHeading);
    }
    if (pl2000) create(owned_[2], lists.xy2000List, xy2000_, kXy2000Heading);
}

void ExtraListWriter::Attach(platform::ListWriter* blh, platform::ListWriter* puw,
                             platform::ListWriter* xy2000, ReferenceFrame input,
                             ReferenceFrame output, int outputDecimals) {
    formatter_ = std::make_unique<ExtraLineFormatter>(input, output, outputDecimals);
    blh_ = blh;
    puw_ = puw;
    xy2000_ = xy2000;
    WriteHeading(blh_, kBlhHeading);
    WriteHeading(puw_, kPuwHeading);
    WriteHeading(xy2000_, kXy2000Heading);
}

void ExtraListWriter::WritePoint(std::string_view pointName, geodesy::Cartesian point) {
    if (!formatter_ || (!blh_ && !puw_ && !xy2000_)) return;
    blhLine_.clear();
    puwLine_.clear();
    xy2000Line_.clear();
    const geodesy::CleanFloatingPointFlags cleanFlags;
    formatter_->FormatPoint(pointName, point, blh_ ? &blhLine_ : nullptr,
                            puw_ ? &puwLine_ : nullptr, xy2000_ ? &xy2000Line_ : nullptr);
    if (blh_) blh_->WriteLine(blhLine_);
    if (puw_) puw_->WriteLine(puwLine_);
    if (xy2000_) xy2000_->WriteLine(xy2000Line_);
}

void ExtraListWriter::WriteLines(const LineBatch& blh, const LineBatch& puw,
                                 const LineBatch& xy2000) {
    if (blh_) blh_->WriteEndedLines(blh.Lines());
    if (puw_) puw_->WriteEndedLines(puw.Lines());
    if (xy2000_) xy2000_->WriteEndedLines(xy2000.Lines());
}

void ExtraListWriter::Close() {
    // Every list is closed even when an earlier one fails; the first failure is reported.
    platform::ListWriter* lists[3] = {blh_, puw_, xy2000_};
    blh_ = puw_ = xy2000_ = nullptr;
    std::exception_ptr first;
    for (platform::ListWriter* list : lists) {
        if (!list) continue;
        try {
            list->Close();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace etrf
