#include "etrf/extra_list_writer.h"

#include <exception>

#include "etrf/frame_lists.h"
#include "geodesy/floating_point_flags.h"
#include "platform/file_system.h"

namespace etrf {

namespace {
std::unique_ptr<platform::ListWriter> CreateWithHeading(const std::string& workFolder,
                                                        std::string_view name,
                                                        const std::string_view (&heading)[3],
                                                        platform::ListWriter::Emptying emptying) {
    auto list = std::make_unique<platform::ListWriter>(platform::ResolveListPath(workFolder, name),
                                                       emptying);
    for (std::string_view line : heading) list->WriteLine(line);
    return list;
}
}  // namespace

ExtraListWriter::ExtraListWriter() = default;
ExtraListWriter::~ExtraListWriter() = default;

void ExtraListWriter::Open(const std::string& workFolder, ReferenceFrame input,
                           ReferenceFrame output, int outputDecimals, ExtraLists extra,
                           bool pl2000, platform::ListWriter::Emptying emptying) {
    const FrameLists& lists = ListsOfFrame(output);
    formatter_ = std::make_unique<ExtraLineFormatter>(input, output, outputDecimals);
    if (extra == ExtraLists::Blh || extra == ExtraLists::Both) {
        blh_ = CreateWithHeading(workFolder, lists.blhList, kBlhHeading, emptying);
    }
    if (extra == ExtraLists::Puw || extra == ExtraLists::Both) {
        puw_ = CreateWithHeading(workFolder, lists.puwList, kPuwHeading, emptying);
    }
    if (pl2000) {
        xy2000_ = CreateWithHeading(workFolder, lists.xy2000List, kXy2000Heading, emptying);
    }
}

void ExtraListWriter::Empty() {
    if (blh_) blh_->Empty();
    if (puw_) puw_->Empty();
    if (xy2000_) xy2000_->Empty();
}

std::vector<const platform::ListWriter*> ExtraListWriter::Lists() const {
    std::vector<const platform::ListWriter*> lists;
    if (blh_) lists.push_back(blh_.get());
    if (puw_) lists.push_back(puw_.get());
    if (xy2000_) lists.push_back(xy2000_.get());
    return lists;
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
    std::unique_ptr<platform::ListWriter> lists[3] = {std::move(blh_), std::move(puw_),
                                                      std::move(xy2000_)};
    std::exception_ptr first;
    for (auto& list : lists) {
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
