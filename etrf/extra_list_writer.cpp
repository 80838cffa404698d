#include "etrf/extra_list_writer.h"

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
                           platform::ListWriter::Emptying emptying) {
    const FrameLists& lists = ListsOfFrame(output);
    formatter_ = std::make_unique<ExtraLineFormatter>(input, output, outputDecimals);
    if (extra == ExtraLists::Blh || extra == ExtraLists::Both) {
        blh_ = CreateWithHeading(workFolder, lists.blhList, kBlhHeading, emptying);
    }
    if (extra == ExtraLists::Puw || extra == ExtraLists::Both) {
        puw_ = CreateWithHeading(workFolder, lists.puwList, kPuwHeading, emptying);
    }
}

void ExtraListWriter::Empty() {
    if (blh_) blh_->Empty();
    if (puw_) puw_->Empty();
}

std::vector<const platform::ListWriter*> ExtraListWriter::Lists() const {
    std::vector<const platform::ListWriter*> lists;
    if (blh_) lists.push_back(blh_.get());
    if (puw_) lists.push_back(puw_.get());
    return lists;
}

void ExtraListWriter::WritePoint(std::string_view pointName, geodesy::Cartesian point) {
    if (!formatter_ || (!blh_ && !puw_)) return;
    blhLine_.clear();
    puwLine_.clear();
    const geodesy::CleanFloatingPointFlags cleanFlags;
    formatter_->FormatPoint(pointName, point, blh_ ? &blhLine_ : nullptr,
                            puw_ ? &puwLine_ : nullptr);
    if (blh_) blh_->WriteLine(blhLine_);
    if (puw_) puw_->WriteLine(puwLine_);
}

void ExtraListWriter::WriteLines(const LineBatch& blh, const LineBatch& puw) {
    if (blh_) blh_->WriteEndedLines(blh.Lines());
    if (puw_) puw_->WriteEndedLines(puw.Lines());
}

void ExtraListWriter::Close() {
    // Both lists are closed even when the first fails; the first failure is reported.
    auto blh = std::move(blh_);
    auto puw = std::move(puw_);
    try {
        if (blh) blh->Close();
    } catch (...) {
        if (puw) {
            try { puw->Close(); } catch (...) {}
        }
        throw;
    }
    if (puw) puw->Close();
}

}  // namespace etrf
