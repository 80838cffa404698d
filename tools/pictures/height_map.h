#pragma once
// The colour map of the model's height anomalies over Poland with contour lines and their
// labels in metres, painted from a model file.
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pictures {

// The model file's grid: 801 rows from 48 deg N, 1201 columns from 13 deg E, 0.01 deg
// apart, anomalies in 0.00001 m.
class AnomalyGrid {
public:
    static std::optional<AnomalyGrid> Load(const QString& path);
    // Bilinear anomaly in metres; the point must lie inside the grid.
    double AnomalyMetres(double lon_deg, double lat_deg) const;

private:
    std::vector<std::int32_t> values_;
};

// `labels`: contour labels and the unit note; off for the small window icon.
QImage PaintHeightMap(const AnomalyGrid& grid, QSize size, bool labels);

}  // namespace pictures
