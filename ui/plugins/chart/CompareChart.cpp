#include "plugins/CompareChart.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace {

// Dark enough on white for a projector, told apart by hue; best and worst cases lighter.
constexpr std::array<QRgb, 5> kColours{0x1f4e9c, 0xb8301f, 0x1d7a35, 0x7a3595, 0x9a6200};

class CompareChartView final : public QChartView {
public:
    // The chart is given at construction: a chart set later leaves the view's own default one
    // to nobody.
    CompareChartView(QAbstractItemModel* model, QWidget* parent)
        : QChartView(makeChart(), parent), m_model(model) {
        setObjectName(QStringLiteral("compareChart"));
        setRenderHint(QPainter::Antialiasing);
        connect(model, &QAbstractItemModel::modelReset, this, &CompareChartView::draw);
        draw();
    }

private:
    static QChart* makeChart() {
        auto* chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignRight);
        // Lines, not squares, so that the legend shows which are dashed.
        chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        QFont font = chart->legend()->font();
        font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
        chart->legend()->setFont(font);
        chart->setMargins(QMargins(4, 4, 4, 4));
        return chart;
    }

    QValueAxis* axis(const QString& title, Qt::Alignment side) {
        auto* axis = new QValueAxis(chart());
        axis->setTitleText(title);
        QFont font = axis->labelsFont();
        font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
        axis->setLabelsFont(font);
        font.setBold(true);
        axis->setTitleFont(font);
        axis->setLabelsColor(Qt::black);
        axis->setTitleBrush(Qt::black);
        axis->setLabelFormat(QStringLiteral("%d"));
        chart()->addAxis(axis, side);
        return axis;
    }

    void draw() {
        QChart* c = chart();
        c->removeAllSeries();
        for (QAbstractAxis* old : c->axes())
            c->removeAxis(old), delete old;
        auto* x = axis(m_model->property("sizeTitle").toString(), Qt::AlignBottom);
        auto* y = axis(m_model->property("countTitle").toString(), Qt::AlignLeft);
        int from = 0;
        int to = 0;
        double top = 0;
        const int rows = m_model->rowCount();
        if (rows > 0) {
            from = m_model->index(0, 0).data(Qt::UserRole + 2).toInt();
            to = m_model->index(rows - 1, 0).data(Qt::UserRole + 2).toInt();
        }
        for (int column = 1; column < m_model->columnCount(); ++column) {
            auto* series = new QLineSeries(c);
            series->setName(m_model->headerData(column, Qt::Horizontal).toString());
            const int kind = m_model->headerData(column, Qt::Horizontal, Qt::UserRole).toInt();
            const int sort = m_model->headerData(column, Qt::Horizontal, Qt::UserRole + 1).toInt();
            QColor colour =
                QColor::fromRgb(kColours[static_cast<std::size_t>(sort) % kColours.size()]);
            QPen pen(colour, 3);
            if (kind != 0) {
                pen.setColor(colour.lighter(140));
                pen.setWidthF(2.5);
                pen.setStyle(kind == 1 ? Qt::DashLine : Qt::DotLine);
            }
            series->setPen(pen);
            for (int row = 0; row < rows; ++row) {
                const QVariant value = m_model->index(row, column).data(Qt::UserRole + 2);
                if (!value.isValid())
                    continue;
                series->append(m_model->index(row, 0).data(Qt::UserRole + 2).toDouble(),
                               value.toDouble());
                top = std::max(top, value.toDouble());
            }
            c->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        }
        x->setRange(from, std::max(to, from + 1));
        x->setTickCount(std::clamp((to - from) / 5 + 1, 2, 11));
        y->setRange(0, std::max(top, 1.0));
        y->applyNiceNumbers();
    }

    QAbstractItemModel* m_model;
};

} // namespace

extern "C" Q_DECL_EXPORT QWidget* selsortCompareChart(QAbstractItemModel* model, QWidget* parent) {
    return new CompareChartView(model, parent);
}
