/*
 * Holds one program's text together with the form its file had, and moves it between memory and
 * disk. Loading and saving both report through fail, which keeps the message for errorString.
 * Whether the text is modified is not stored but found by comparing it with the last text loaded
 * or saved, so methods that change either one note the state beforehand and signal only a real
 * change.
 */
#include "ProgramDocument.h"

#include "PascalWords.h"
#include "Recovery.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace {

// Serves the message about a character that cannot be saved; both forms of UTF-8 read the same to
// the user.
QString encodingName(pascal::Encoding encoding) {
    switch (encoding) {
    case pascal::Encoding::Utf8:
    case pascal::Encoding::Utf8WithBom:
        return QStringLiteral("UTF-8");
    case pascal::Encoding::Windows1251:
        return QStringLiteral("Windows-1251");
    case pascal::Encoding::Cp866:
        return QStringLiteral("CP866");
    }
    return {};
}

} // namespace

// m_text is declared before m_savedText, so it is ready to be copied here and a new document
// starts unmodified.
ProgramDocument::ProgramDocument(QObject* parent)
    : QObject(parent), m_writer(writeFileWhole), m_text(templateText()), m_savedText(m_text) {}

// An empty function puts the default writer back, since calling an empty one would throw.
void ProgramDocument::setWriter(Writer writer) {
    m_writer = writer ? std::move(writer) : Writer(writeFileWhole);
}

QString ProgramDocument::templateText() {
    // Program text, the same in every language.
    return QStringLiteral("program NewProgram;\n"
                          "var\n"
                          "  i: integer;\n"
                          "begin\n"
                          "  for i := 1 to 3 do\n"
                          "    writeln(i)\n"
                          "end.\n");
}

QString ProgramDocument::displayName() const {
    return isUntitled() ? tr("Untitled") : QFileInfo(m_path).fileName();
}

// Returns false so that a caller can record the message and leave in one statement.
bool ProgramDocument::fail(const QString& message) {
    m_error = message;
    return false;
}

// Every refusal returns before a member other than m_error is touched, which is what keeps the old
// document whole.
bool ProgramDocument::load(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray bytes;
    QString reason;
    // One byte more than a program may have, so that a huge file is refused unread.
    if (!readRegularFile(path, static_cast<qint64>(pascal::kMostBytes) + 1, &bytes, &reason))
        return fail(tr("Cannot open %1: %2.").arg(shown, reason));
    const pascal::SourceReading reading =
        pascal::readSource(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.ok()) {
        // A line number above 0 is added to the message; otherwise the error is told for the file
        // as a whole.
        const pascal::Message& error = *reading.error;
        return fail(
            error.line > 0
                ? tr("Cannot open %1: line %2: %3.").arg(shown).arg(error.line).arg(wordsOf(error))
                : tr("Cannot open %1: %2.").arg(shown, wordsOf(error)));
    }
    // Must be read before the texts are replaced, after which the answer would be false.
    const bool wasModified = isModified();
    m_encoding = reading.source.encoding;
    m_lineEnd = reading.source.lineEnd;
    m_endOfFileMark = reading.source.endOfFileMark;
    m_text = QString::fromStdString(reading.source.text);
    m_savedText = m_text;
    m_error.clear();
    // Sent only after all fields are set, so a receiver of pathChanged already finds the new text.
    setPath(QFileInfo(path).absoluteFilePath());
    removeLeftoverTemporaries(m_path);
    Q_EMIT replaced();
    Q_EMIT textChanged();
    if (wasModified)
        Q_EMIT modifiedChanged(false);
    return true;
}

void ProgramDocument::newProgram() {
    const bool wasModified = isModified();
    m_encoding = pascal::Encoding::Utf8;
    m_lineEnd = pascal::LineEnd::Lf;
    m_endOfFileMark = false;
    m_text = templateText();
    m_savedText = m_text;
    m_error.clear();
    setPath({});
    Q_EMIT replaced();
    Q_EMIT textChanged();
    if (wasModified)
        Q_EMIT modifiedChanged(false);
}

void ProgramDocument::setText(const QString& text) {
    // Text that is the same ends here, so an editor handing back what it was just given causes no
    // signals.
    if (text == m_text)
        return;
    const bool wasModified = isModified();
    m_text = text;
    Q_EMIT textChanged();
    // Typing one letter into a saved text signals true; deleting it again makes the texts equal
    // and signals false.
    if (isModified() != wasModified)
        Q_EMIT modifiedChanged(!wasModified);
}

void ProgramDocument::revert() {
    if (!isModified())
        return;
    m_text = m_savedText;
    Q_EMIT replaced();
    Q_EMIT textChanged();
    Q_EMIT modifiedChanged(false);
}

bool ProgramDocument::save() {
    if (isUntitled())
        return fail(tr("The program has no file yet: save it as a new file."));
    return write(m_path);
}

// The document takes the new path only after the write succeeded. While saved() is being sent,
// path() is therefore still the old one.
bool ProgramDocument::saveAs(const QString& path) {
    if (!write(path))
        return false;
    setPath(QFileInfo(path).absoluteFilePath());
    return true;
}

// Does the work of save and saveAs. On failure the text, the saved text and the path stay as they
// were, so the user can try again.
bool ProgramDocument::write(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const std::string utf8 = m_text.toStdString();
    const pascal::SourceWriting writing =
        pascal::encodeSource(utf8, m_encoding, m_lineEnd, m_endOfFileMark);
    if (!writing.ok()) {
        const pascal::Unencodable& where = *writing.error;
        // The character is a single code point, which may become two UTF-16 units in the QString.
        return fail(tr("Cannot save %1: the character %2 on line %3, column %4 cannot be written "
                       "in %5, the file's encoding.")
                        .arg(shown, QString::fromUcs4(&where.character, 1))
                        .arg(where.line)
                        .arg(where.column)
                        .arg(encodingName(m_encoding)));
    }
    // What is saved is in the recovery copy first, which goes only once the file is replaced
    // (saved()): a crash in between leaves it to be offered back.
    for (Recovery* recovery : findChildren<Recovery*>(Qt::FindDirectChildrenOnly))
        recovery->writeNow();
    QString reason;
    const QByteArrayView bytes(writing.bytes.data(), qsizetype(writing.bytes.size()));
    // Asked before the writer runs, as the writer may create the file; it decides whether the
    // message can speak of an earlier file.
    const bool existed = QFileInfo::exists(path);
    if (!m_writer(path, bytes, &reason))
        return fail(
            existed ? tr("Cannot save %1: %2. The file on disk is as it was.").arg(shown, reason)
                    : tr("Cannot save %1: %2.").arg(shown, reason));
    const bool wasModified = isModified();
    // Set before saved() is sent, so that receivers already see the document as unmodified.
    m_savedText = m_text;
    m_error.clear();
    Q_EMIT saved();
    removeLeftoverTemporaries(path);
    if (wasModified)
        Q_EMIT modifiedChanged(false);
    return true;
}

void ProgramDocument::setPath(const QString& path) {
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT pathChanged(path);
}
