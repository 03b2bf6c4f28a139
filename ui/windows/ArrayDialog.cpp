/*
 * Lets the user pick five values or dealing at random, and keeps the answer as an optional that is
 * empty for random. ask() sets the controls from the current choice and opens the dialog; from
 * then on the presets, radio buttons and spin boxes act on one another, and describe() rewrites
 * the summary from what they show. accept() stores the answer before the base class announces it,
 * so a slot on accepted() can read choice().
 */
#include "windows/ArrayDialog.h"

#include "a11y/Narration.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString presetName(Preset preset) {
    switch (preset) {
    case Preset::Random:
        return ArrayDialog::tr("Random");
    case Preset::Sorted:
        return ArrayDialog::tr("Already sorted");
    case Preset::Reversed:
        return ArrayDialog::tr("In reverse order");
    case Preset::AllEqual:
        return ArrayDialog::tr("All equal");
    case Preset::SingleExchange:
        return ArrayDialog::tr("A single exchange");
    case Preset::WorstCase:
        return ArrayDialog::tr("The most exchanges");
    }
    return {};
}

} // namespace

ArrayDialog::ArrayDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ArrayDialog"));
    setWindowTitle(tr("Choose the array"));
    m_presets = new QComboBox(this);
    m_presets->setObjectName(QStringLiteral("presets"));
    for (Preset preset : kPresets)
        m_presets->addItem(presetName(preset), static_cast<int>(preset));
    auto* presetLabel = new QLabel(tr("&Example:"), this);
    presetLabel->setBuddy(m_presets);

    m_random = new QRadioButton(tr("Deal at &random, as the program does"), this);
    m_random->setObjectName(QStringLiteral("random"));
    m_these = new QRadioButton(tr("Deal &these values:"), this);
    m_these->setObjectName(QStringLiteral("these"));
    auto* cells = new QHBoxLayout;
    for (int i = 0; i < kCells; ++i) {
        auto* value = new QSpinBox(this);
        value->setObjectName(QStringLiteral("m%1").arg(i + 1));
        // The range is set before valueChanged is connected: moving the box's initial 0 into the
        // range would otherwise call describe() while m_summary is still null.
        value->setRange(kLowestValue, kHighestValue);
        value->setAccessibleName(QStringLiteral("m[%1]").arg(i + 1));
        cells->addWidget(new QLabel(QStringLiteral("m[%1]").arg(i + 1), this));
        cells->addWidget(value);
        m_values[i] = value;
        // Editing a value also selects the fixed values. describe() is called as well, because
        // toggled() stays silent when that button was already checked.
        connect(value, &QSpinBox::valueChanged, this, [this] {
            m_these->setChecked(true);
            describe();
        });
    }
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    connect(m_random, &QRadioButton::toggled, this, &ArrayDialog::describe);
    // activated() comes only from the user, so the setCurrentIndex() in ask() does not end up
    // here. A preset without values selects dealing at random.
    connect(m_presets, &QComboBox::activated, this, [this](int index) {
        const auto values = presetValues(static_cast<Preset>(m_presets->itemData(index).toInt()));
        if (values)
            showValues(*values);
        else
            m_random->setChecked(true);
        describe();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ArrayDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ArrayDialog::reject);
    auto* layout = new QVBoxLayout(this);
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(m_presets, 1);
    layout->addLayout(presetRow);
    layout->addWidget(m_random);
    layout->addWidget(m_these);
    layout->addLayout(cells);
    layout->addWidget(m_summary);
    layout->addWidget(new QLabel(tr("The choice applies from the next Start or Auto."), this));
    layout->addWidget(buttons);
}

void ArrayDialog::showValues(const FiveValues& values) {
    for (int i = 0; i < kCells; ++i) {
        // Keeps describe() from running on a mix of old and new values; both callers describe the
        // result afterwards.
        const QSignalBlocker quiet(m_values[i]);
        m_values[i]->setValue(values[static_cast<std::size_t>(i)]);
    }
    m_these->setChecked(true);
}

FiveValues ArrayDialog::shownValues() const {
    FiveValues values{};
    for (int i = 0; i < kCells; ++i)
        values[static_cast<std::size_t>(i)] = m_values[i]->value();
    return values;
}

void ArrayDialog::describe() {
    if (m_random->isChecked()) {
        m_summary->setText(tr("Each run deals five new values from 2 to 5."));
        return;
    }
    // With 4 exchanges, for example, the run takes 65 + 3 * 4 = 77 statements.
    const int exchanges = exchangesOf(shownValues());
    m_summary->setText(
        tr("The sort makes %1; the run takes %2.")
            .arg(Narration::exchanges(exchanges), Narration::statements(65 + 3 * exchanges)));
}

void ArrayDialog::ask(const std::optional<FiveValues>& current) {
    showValues(current.value_or(FiveValues{2, 3, 4, 5, 5}));
    // Must follow showValues(), which selects the fixed values even when `current` is empty. The
    // fallback values stay in the boxes for a later switch away from random.
    m_random->setChecked(!current);
    m_these->setChecked(current.has_value());
    int preset = 0;
    // An empty `current` equals a preset without values. If several presets match, the last one
    // wins; if none does, the first entry is shown.
    for (int i = 0; i < m_presets->count(); ++i)
        if (presetValues(static_cast<Preset>(m_presets->itemData(i).toInt())) == current)
            preset = i;
    m_presets->setCurrentIndex(preset);
    describe();
    open();
}

void ArrayDialog::accept() {
    if (m_random->isChecked()) {
        m_choice = std::nullopt;
    } else {
        const FiveValues values = shownValues();
        // The spin boxes hold the range already; the rule is checked where it is kept.
        if (!std::all_of(values.begin(), values.end(), isDealable))
            return;
        m_choice = values;
    }
    QDialog::accept();
}
