/*
 * Builds the help window, whose text is one HTML page put together from translated paragraphs and
 * a table of keys, and the About box. The subject given to the constructor picks both the
 * paragraphs and the rows of the table. The page is made once, in the constructor, so an open
 * window keeps the language it was made in. On its first show the window is placed beside the main
 * window.
 */
#include "side/HelpWindow.h"

#include "side/Placement.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Which window's help lists a key.
enum class For { Both, BuiltIn, Program };

// A row of the key table; one without a third value appears in the help of both windows.
struct KeyHelp {
    // Keys as Qt names them in English, a comma between two keys; or symbols, the same in every
    // language.
    const char* keys;
    // The English source text, only marked for translation: the table is set up before main() can
    // install a translator, so html() translates it when the page is built.
    const char* what;
    For window = For::Both;
};

// In the words of Qt's own translation of key names, the words its menus show for the same keys.
QString keyNames(const char* keys) {
    const QString english = QString::fromUtf8(keys);
    // Symbols go back unchanged: without this test the row for + would be split at its own plus
    // sign. front() needs a non-empty string, so a row must always name its keys.
    if (!english.front().isLetter())
        return english;
    QStringList sequences;
    // For example, "Ctrl+Up, Ctrl+Down" is split at the comma into two sequences and each of these
    // at the plus sign; the names are translated one by one and joined again with the same
    // separators.
    for (const QString& sequence : english.split(QStringLiteral(", "))) {
        QStringList names;
        // A name for which no translation is loaded comes back in English.
        for (const QString& name : sequence.split(QLatin1Char('+')))
            names << QCoreApplication::translate("QShortcut", name.toUtf8().constData());
        sequences << names.join(QLatin1Char('+'));
    }
    return sequences.join(QStringLiteral(", "));
}

// The rows appear in the help in this order. Keys that act differently in the two windows have a
// row for each, as Ctrl+F8, Ctrl+L and Ctrl+Space do. The table only describes the keys and binds
// none, so a changed shortcut must be changed here as well. The translation context must stay the
// class name, because html() looks the texts up with the class's tr().
const KeyHelp kKeys[] = {
    {"F5", QT_TRANSLATE_NOOP("HelpWindow", "Start a run and execute its first statement")},
    {"F8, PageDown", QT_TRANSLATE_NOOP("HelpWindow", "Execute the next statement")},
    {"F7", QT_TRANSLATE_NOOP("HelpWindow", "Start a run that steps by itself")},
    {"—", QT_TRANSLATE_NOOP("HelpWindow",
                            "Pause (button or menu): switch between stepping by hand and by "
                            "itself")},
    {"F6", QT_TRANSLATE_NOOP("HelpWindow", "Stop the run")},
    {"Backspace, PageUp",
     QT_TRANSLATE_NOOP("HelpWindow", "Back to the state before the last statement")},
    {"Ctrl+G", QT_TRANSLATE_NOOP("HelpWindow", "Go to a statement of the run by its number")},
    {"Ctrl+F8", QT_TRANSLATE_NOOP("HelpWindow", "Run to the next exchange of two cells"),
     For::BuiltIn},
    {"Ctrl+F8",
     QT_TRANSLATE_NOOP("HelpWindow", "Run to the next value stored in a cell of an array"),
     For::Program},
    {"Ctrl+D", QT_TRANSLATE_NOOP("HelpWindow", "Choose the array the next runs deal"),
     For::BuiltIn},
    {"Ctrl+T", QT_TRANSLATE_NOOP("HelpWindow",
                                 "The trace table: every statement of the run and the variables "
                                 "after it")},
    {"Ctrl+K", QT_TRANSLATE_NOOP("HelpWindow",
                                 "Compare sorts: the example sorts counted on the same arrays")},
    {"+, −", QT_TRANSLATE_NOOP("HelpWindow", "Step by itself faster or slower")},
    {"Ctrl+Up, Ctrl+Down", QT_TRANSLATE_NOOP("HelpWindow", "Scroll the listing by a line"),
     For::BuiltIn},
    {"Ctrl+Home, Ctrl+End", QT_TRANSLATE_NOOP("HelpWindow", "Scroll the listing to its top or end"),
     For::BuiltIn},
    {"Ctrl+L",
     QT_TRANSLATE_NOOP("HelpWindow", "Follow the current line: keep it in view (off at start)"),
     For::BuiltIn},
    {"Ctrl+L",
     QT_TRANSLATE_NOOP("HelpWindow", "Follow the current line: keep it in view (on at start)"),
     For::Program},
    {"F9", QT_TRANSLATE_NOOP("HelpWindow", "Questions: predict what the next statement does")},
    {"F11", QT_TRANSLATE_NOOP("HelpWindow",
                              "Arrange windows: the open windows side by side; again: back where "
                              "they were")},
    {"1 … 4", QT_TRANSLATE_NOOP("HelpWindow", "Answer a question (in the Questions window)")},
    {"Ctrl+C", QT_TRANSLATE_NOOP("HelpWindow", "Copy the listing to the clipboard")},
    {"Ctrl+Space",
     QT_TRANSLATE_NOOP("HelpWindow", "Say the whole state: the current line, the cells, X, Y and "
                                     "TEMP (for screen readers)"),
     For::BuiltIn},
    {"Ctrl+Space",
     QT_TRANSLATE_NOOP("HelpWindow", "Say the whole state: the current statement, every variable "
                                     "and cell, and the screen (for screen readers)"),
     For::Program},
    {"Ctrl+E", QT_TRANSLATE_NOOP("HelpWindow", "Edit the program; F5 in the editor runs it"),
     For::Program},
    {"Ctrl+S", QT_TRANSLATE_NOOP("HelpWindow", "Save the program (in the editor)"), For::Program},
    {"Ctrl+O", QT_TRANSLATE_NOOP("HelpWindow", "Open a program"), For::Program},
    {"Ctrl+N", QT_TRANSLATE_NOOP("HelpWindow", "A new program"), For::Program},
    {"Shift+F10, Menu", QT_TRANSLATE_NOOP("HelpWindow", "Open the menu of every command")},
    {"F1", QT_TRANSLATE_NOOP("HelpWindow", "This help")},
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent, Subject subject) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("selsort help"));
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setHtml(html(subject));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    resize(560, 600);
    // QDialog itself closes on Escape; the platform's usual key for closing a window needs this
    // action, and its shortcut works only once the action is added to the window.
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void HelpWindow::setVisible(bool visible) {
    // Placed before the base class shows it, the window appears where it belongs. This happens
    // once, so a window the user has moved is not moved back when it is hidden and shown again.
    // Without a parent there is nothing to place it beside.
    if (visible && !m_placed && parentWidget()) {
        m_placed = true;
        // The parent may be a widget inside the main window, so its top-level window is passed.
        // The call may also resize this window to what its layout needs and the screen allows, so
        // the size set in the constructor is only a wish.
        placeSideWindow(*this, *parentWidget()->window());
    }
    QDialog::setVisible(visible);
}

QString HelpWindow::html(Subject subject) {
    const For shown = subject == Subject::BuiltIn ? For::BuiltIn : For::Program;
    QString keys;
    // For the built-in program this takes the F5 row, which is for both, and the first Ctrl+F8
    // row, but not the second. Texts are escaped after translation, so that a < or & in any
    // language is shown as it is.
    for (const KeyHelp& key : kKeys)
        if (key.window == For::Both || key.window == shown)
            keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(keyNames(key.keys).toHtmlEscaped(), tr(key.what).toHtmlEscaped());
    const QString shows =
        subject == Subject::BuiltIn
            ? tr("A short Pascal program fills an array m of five numbers at random with values "
                 "from 2 to 5, prints it, sorts it by simplified selection sort and prints it "
                 "again. On the left is its listing; the line it executes is highlighted. On the "
                 "right are the five cells of m, the variables X, Y and TEMP, and the program's "
                 "screen, where its write statements appear.")
            : tr("The window runs a Pascal program statement by statement. On the left is its "
                 "listing with line numbers; the line it executes is highlighted, and turns red "
                 "when the run stops with an error. On the right is a box for each variable and "
                 "each cell of its arrays, the line Input, where read and readln take their "
                 "numbers from, and the program's screen.");
    const QString runs =
        subject == Subject::BuiltIn
            ? tr("Every run deals a new array, unless one was chosen with Ctrl+D.")
            : tr("Every run draws new random numbers; the input is read at Start.");
    const QString commands =
        subject == Subject::BuiltIn
            ? tr("Every command is also in the menu of the right mouse button.")
            : tr("Every command is also in the window's menus.");
    // The key rows, %8, are the one argument not escaped here, being HTML already. All arguments
    // go into a single arg() call: in a chain of calls, a percent sign and digit inside a
    // translated text would be taken for a place marker.
    return QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p><h3>%4</h3><p>%5</p><p>%6</p>"
                          "<h3>%7</h3><table cellspacing=\"6\">%8</table><p>%9</p>")
        .arg(tr("What the window shows").toHtmlEscaped(), shows.toHtmlEscaped(),
             runs.toHtmlEscaped(), tr("Colours").toHtmlEscaped(),
             tr("Yellow: the current listing line, or a cell or variable that was just assigned "
                "or advanced.")
                 .toHtmlEscaped(),
             tr("Light orange: a cell or variable that is being read or compared.").toHtmlEscaped(),
             tr("Keys").toHtmlEscaped(), keys, commands.toHtmlEscaped());
}

// The parent must not be null, as the box takes its icon from it.
void showAboutBox(QWidget* parent) {
    // Not modal to the run: the steps go on while it is open.
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    // show() returns at once and no pointer to the box is kept, so it deletes itself when closed.
    // Each call makes a new box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(HelpWindow::tr("About selsort"));
    box->setIconPixmap(parent->windowIcon().pixmap(64, 64));
    // The first Qt version is the one compiled against, the second that of the library loaded at
    // run time; the two can differ.
    box->setText(
        HelpWindow::tr("<h3>selsort %1</h3><p>Animates simplified selection sort statement by "
                       "statement, for the classroom.</p><p>Licence: MIT.</p><p>Built with Qt "
                       "%2, running on Qt %3.</p>")
            .arg(QCoreApplication::applicationVersion(), QStringLiteral(QT_VERSION_STR),
                 QString::fromLatin1(qVersion())));
    box->setStandardButtons(QMessageBox::Ok);
    // Set before show(), because a change of modality has no effect on a window that is already
    // visible.
    box->setWindowModality(Qt::NonModal);
    box->show();
}
