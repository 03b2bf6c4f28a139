/*
 * Draws a model of counts against sizes as a line chart with a written key beneath. Each reset of
 * the model runs draw, which discards the old series and axes and builds them anew, so only the
 * chart object and the label last from one drawing to the next. Column 0 gives the sizes, the
 * other columns a line each, their header roles the line's case and sort, and the model's
 * properties the words.
 */
#include "plugins/CompareChart.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Dark enough on white for a projector, told apart by hue: one a sort, whatever the case.
constexpr std::array<QRgb, 5> kColours{0x1f4e9c, 0xb8301f, 0x1d7a35, 0x7a3595, 0x9a6200};
// Indexed by a line's case, which draw clamps to 0 to 2; kStrokes must keep the same order and
// length.
constexpr std::array<Qt::PenStyle, 3> kStyles{Qt::SolidLine, Qt::DashLine, Qt::DotLine};
// Drawn in the key's text, as the lines' styles.
constexpr std::array<const char16_t*, 3> kStrokes{u"\u2501\u2501\u2501", u"\u254d\u254d\u254d",
                                                  u"\u2509\u2509\u2509"};
constexpr qreal kWidth = 3;
// A line that another lies over exactly is drawn this much wider beneath it, so both are seen.
constexpr qreal kWiden = 2.5;
// Five lines in one place would ask for 3, 5.5, 8, 10.5 and 13; the last is cut to 12.
constexpr qreal kWidest = 12;

// Sorts past the fifth share colours again: number 5 gets the colour of number 0.
QColor colourOf(int sort) {
    return QColor::fromRgb(kColours[static_cast<std::size_t>(sort) % kColours.size()]);
}

// The chart, and under it a key that wraps rather than cutting its words: a colour for each sort,
// a line's style for each case, and which lines lie one over the other.
class CompareChartPane final : public QWidget {
public:
    CompareChartPane(QAbstractItemModel* model, QWidget* parent)
        : QWidget(parent), m_model(model), m_view(new QChartView(makeChart(), this)),
          m_key(new QLabel(this)) {
        setObjectName(QStringLiteral("compareChartPane"));
        // The chart is given at construction: a chart set later leaves the view's own default one
        // to nobody.
        m_view->setObjectName(QStringLiteral("compareChart"));
        m_view->setRenderHint(QPainter::Antialiasing);
        m_key->setObjectName(QStringLiteral("compareChartKey"));
        m_key->setWordWrap(true);
        m_key->setTextFormat(Qt::RichText);
        m_key->setMargin(4);
        QFont font = m_key->font();
        font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
        m_key->setFont(font);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_view, 1);
        layout->addWidget(m_key);
        connect(model, &QAbstractItemModel::modelReset, this, &CompareChartPane::draw);
        draw();
    }

private:
    static QChart* makeChart() {
        auto* chart = new QChart;
        // The key below says it all in fewer words, and Qt's legend cuts what does not fit.
        chart->legend()->hide();
        chart->setMargins(QMargins(4, 4, 4, 4));
        return chart;
    }

    QChart* chart() const { return m_view->chart(); }

    // Makes an axis and adds it to the chart, without which no series could be attached to it. A
    // font sized in pixels reports -1 points, so the floor of 11 covers that as well.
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
        // removeAxis hands ownership back, so each axis is deleted here, whereas removeAllSeries
        // deletes the series itself.
        for (QAbstractAxis* old : c->axes())
            c->removeAxis(old), delete old;
        auto* x = axis(m_model->property("sizeTitle").toString(), Qt::AlignBottom);
        auto* y = axis(m_model->property("countTitle").toString(), Qt::AlignLeft);
        int from = 0;
        int to = 0;
        double top = 0;
        const int rows = m_model->rowCount();
        if (rows > 0) {
            // The first and last rows give the ends of the x axis, so the rows have to come in
            // rising order of size.
            from = m_model->index(0, 0).data(Qt::UserRole + 2).toInt();
            to = m_model->index(rows - 1, 0).data(Qt::UserRole + 2).toInt();
        }
        std::vector<std::pair<int, QString>> sorts;
        std::array<bool, kStyles.size()> kinds{};
        std::vector<std::vector<QLineSeries*>> groups;
        for (int column = 1; column < m_model->columnCount(); ++column) {
            auto* series = new QLineSeries(c);
            series->setName(m_model->headerData(column, Qt::Horizontal).toString());
            const auto kind = static_cast<std::size_t>(std::clamp(
                m_model->headerData(column, Qt::Horizontal, Qt::UserRole).toInt(), 0, 2));
            const int sort = m_model->headerData(column, Qt::Horizontal, Qt::UserRole + 1).toInt();
            kinds[kind] = true;
            // Several columns may belong to one sort; the first of them gives its title in the
            // key.
            if (std::none_of(sorts.begin(), sorts.end(),
                             [sort](const auto& s) { return s.first == sort; }))
                sorts.emplace_back(
                    sort, m_model->headerData(column, Qt::Horizontal, Qt::UserRole + 3).toString());
            QPen pen(colourOf(sort), kWidth);
            pen.setStyle(kStyles[kind]);
            series->setPen(pen);
            for (int row = 0; row < rows; ++row) {
                const QVariant value = m_model->index(row, column).data(Qt::UserRole + 2);
                // A cell without a value adds no point, so the line runs straight from the point
                // before to the one after.
                if (!value.isValid())
                    continue;
                series->append(m_model->index(row, 0).data(Qt::UserRole + 2).toDouble(),
                               value.toDouble());
                top = std::max(top, value.toDouble());
            }
            // Lines that lie one over the other: those drawn first are widened beneath the later
            // ones, so that each is seen, and the key says so.
            const auto group = std::find_if(groups.begin(), groups.end(), [series](const auto& g) {
                return g.front()->points() == series->points();
            });
            // Series without points would compare equal, so each gets a group of its own and the
            // key does not call them one line.
            if (group == groups.end() || series->count() == 0) {
                groups.push_back({series});
            } else {
                // With three equal lines the first ends at 8, the second at 5.5 and the last at 3.
                for (QLineSeries* under : *group) {
                    QPen wide = under->pen();
                    wide.setWidthF(std::min(wide.widthF() + kWiden, kWidest));
                    under->setPen(wide);
                }
                group->push_back(series);
            }
            // attachAxis works only once the series is in the chart, so this comes first.
            c->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        }
        QStringList key;
        // Escaping comes before the spaces are made non-breaking, or the entities' ampersands
        // would be escaped too. The label can then wrap between entries but not within one.
        for (const auto& [sort, title] : sorts)
            key << QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;%3")
                       .arg(colourOf(sort).name(), QString::fromUtf16(kStrokes[0]),
                            title.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")));
        const QStringList words = m_model->property("lineWords").toStringList();
        QStringList cases;
        // A case is named only if some column uses it and the model has a word for it; with a
        // single case named, this line of the key is left out.
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            if (kinds[kind] && static_cast<qsizetype>(kind) < words.size())
                cases << QStringLiteral("%1&nbsp;%2")
                             .arg(QString::fromUtf16(kStrokes[kind]),
                                  words[static_cast<qsizetype>(kind)].toHtmlEscaped().replace(
                                      u' ', QStringLiteral("&nbsp;")));
        QString text = key.join(QStringLiteral(" &nbsp; "));
        if (cases.size() > 1)
            text += QStringLiteral("<br>") + cases.join(QStringLiteral(" &nbsp; "));
        for (const std::vector<QLineSeries*>& lines : groups) {
            if (lines.size() < 2)
                continue;
            QStringList names;
            for (const QLineSeries* line : lines)
                names << line->name();
            // The names go in raw and the whole sentence is escaped once, so none is escaped
            // twice.
            text += QStringLiteral("<br>") + m_model->property("sameLineWords")
                                                 .toString()
                                                 .arg(names.join(QStringLiteral("; ")))
                                                 .toHtmlEscaped();
        }
        m_key->setText(text);
        m_key->setAccessibleName(QTextDocumentFragment::fromHtml(text).toPlainText());
        // The range is kept at least 1 wide: an empty model gives 0 to 1.
        x->setRange(from, std::max(to, from + 1));
        // One tick every 5 sizes where that makes 2 to 11 ticks: 5 to 50 gives 45 / 5 + 1 = 10,
        // while a span of 100 would give 21 and is held to 11.
        x->setTickCount(std::clamp((to - from) / 5 + 1, 2, 11));
        y->setRange(0, std::max(top, 1.0));
        y->applyNiceNumbers();
    }

    QAbstractItemModel* m_model;
    QChartView* m_view;
    QLabel* m_key;
};

} // namespace

// The name has to match kCompareChartFactory, by which the loader looks it up, and C linkage keeps
// it unmangled. The pane belongs to `parent`.
extern "C" Q_DECL_EXPORT QWidget* selsortCompareChart(QAbstractItemModel* model, QWidget* parent) {
    return new CompareChartPane(model, parent);
}
