/*
 * Asks for one statement number and keeps it for the caller. ask() sets the upper bound, fills the
 * field and opens the dialog without blocking, so the answer arrives through the dialog's accepted
 * signal. accept() parses the text: a usable number is stored and closes the dialog, anything else
 * puts a message under the field and leaves it open.
 */
#include "windows/GoToDialog.h"

#include "WholeNumber.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

GoToDialog::GoToDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GoToDialog"));
    setWindowTitle(tr("Go to statement"));
    auto* prompt = new QLabel(tr("Statement number (1 is the first statement of the run):"), this);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("statementNumber"));
    m_number->setAccessibleName(tr("Statement number"));
    prompt->setBuddy(m_number);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    QPalette palette = m_problem->palette();
    palette.setColor(QPalette::WindowText, QColor(0xA0, 0, 0));
    m_problem->setPalette(palette);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes to the override below, so the text is checked before the dialog may close.
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToDialog::reject);
    // textEdited reports only the user's typing; the setText() in ask() does not send it, which is
    // why ask() clears the message itself.
    connect(m_number, &QLineEdit::textEdited, m_problem, &QLabel::clear);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_number);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

void GoToDialog::ask(int current, int highest) {
    // The bound accept() parses against: with 40 here, typing 57 is TooLarge and gives statement
    // 40.
    m_highest = highest;
    m_number->setText(QString::number(current));
    m_number->selectAll();
    m_problem->clear();
    m_number->setFocus();
    open();
}

void GoToDialog::accept() {
    const QString text = m_number->text();
    const WholeNumber number = parseWholeNumber(text.toStdString(), 1, m_highest);
    QString problem;
    switch (number.problem) {
    case WholeNumber::Problem::None:
        m_statement = static_cast<int>(number.value);
        QDialog::accept();
        return;
    case WholeNumber::Problem::Empty:
        problem = tr("Type the number of a statement.");
        break;
    case WholeNumber::Problem::NotANumber:
        problem = tr("\"%1\" is not a whole number.").arg(text.trimmed());
        break;
    case WholeNumber::Problem::TooSmall:
        problem = tr("Statements are counted from 1.");
        break;
    case WholeNumber::Problem::TooLarge:
        // Past the end of any run, however far: to its end, as any number past this run's end.
        m_statement = m_highest;
        QDialog::accept();
        return;
    }
    // Only refused input gets here; without QDialog::accept() the dialog stays open, and the
    // selected text is replaced by the next key typed.
    m_problem->setText(problem);
    m_problem->setAccessibleName(problem);
    m_number->selectAll();
    m_number->setFocus();
}
