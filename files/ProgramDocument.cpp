/*
 * Turns a file's bytes into editable text and back, and tracks whether the text differs from what
 * was last read or written. load() records the encoding, the line end, the trailing marks and,
 * when the text alone cannot reproduce the bytes, each line with its own bytes; encode() rebuilds
 * the file from that state. save() and saveAs() share write(), which encodes, checks the concerns,
 * has recovery copies written, calls the writer and only then updates the saved state. Signals go
 * out after the members they tell of are set, so a listener that asks back sees the new values.
 */
#include "ProgramDocument.h"

#include "PascalWords.h"
#include "Recovery.h"
#include "SafeWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace {

QString encodingName(pascal::Encoding encoding) {
    switch (encoding) {
    // The byte order mark makes no difference to the name shown in messages.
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

// The sign shown in place of bytes the encoding could not read. A line that contains it may not
// encode back to its old bytes, so encode() looks for the original.
constexpr char16_t kReplacement = 0xFFFD;

// load(), write() and changedOnDisk() all hash the whole file, end marks included, so their
// results can be compared.
QByteArray hashOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The lines of a file's bytes, their ends left out: CR LF, LF and CR each end one, as the reader
// takes them, so that they pair with the lines of the text read.
std::vector<QByteArray> linesOf(QByteArrayView bytes) {
    std::vector<QByteArray> lines;
    QByteArray current;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    // What follows the last line end is a line too, even when empty: "a\nb\n" gives "a", "b" and
    // "". QString::split counts the same way, which load() relies on to pair the two lists.
    lines.push_back(current);
    return lines;
}

// The absolute paths settle it for files that do not exist yet; the canonical ones see through
// symbolic links. The exists() test is needed because a missing file has an empty canonical path,
// and two missing files would compare equal.
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.absoluteFilePath() == second.absoluteFilePath() ||
           (first.exists() && first.canonicalFilePath() == second.canonicalFilePath());
}

} // namespace

// m_savedText copies m_text, so m_text must stay declared before it in the class: members are
// initialized in the order of declaration.
ProgramDocument::ProgramDocument(QObject* parent)
    : QObject(parent), m_writer(writeFileWhole), m_text(templateText()), m_savedText(m_text) {}

void ProgramDocument::setWriter(Writer writer) {
    // An empty function brings the default writer back, as calling an empty std::function throws.
    m_writer = writer ? std::move(writer) : Writer(writeFileWhole);
}

QString ProgramDocument::templateText() {
    // Program text, the same in every language; an array, as nearly every lesson needs one.
    return QStringLiteral("program NewProgram;\n"
                          "const\n"
                          "  n = 5;\n"
                          "var\n"
                          "  a: array[1..n] of integer;\n"
                          "  i: integer;\n"
                          "begin\n"
                          "  for i := 1 to n do\n"
                          "    a[i] := random(10);\n"
                          "  for i := 1 to n do\n"
                          "    write(a[i]:4);\n"
                          "  writeln\n"
                          "end.\n");
}

QString ProgramDocument::displayName() const {
    if (!isUntitled())
        return QFileInfo(m_path).fileName();
    return m_untitledNumber > 1 ? tr("Untitled %1").arg(m_untitledNumber) : tr("Untitled");
}

void ProgramDocument::setUntitledNumber(int number) {
    m_untitledNumber = number;
}

// Returns false so that a caller can fail and return in one statement. The message stays until
// another failure replaces it or a load, a save or newProgram() succeeds.
bool ProgramDocument::fail(const QString& message) {
    m_error = message;
    return false;
}

// All that can fail comes before the first change to the text or its file state; past that point
// the load goes through to the end.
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
        const pascal::Message& error = *reading.error;
        // An error with no line number concerns the file as a whole, so its message names no line.
        return fail(
            error.line > 0
                ? tr("Cannot open %1: line %2: %3.").arg(shown).arg(error.line).arg(wordsOf(error))
                : tr("Cannot open %1: %2.").arg(shown, wordsOf(error)));
    }
    // Taken before the texts change, as isModified() compares them afresh at each call.
    const bool wasModified = isModified();
    m_encoding = reading.source.encoding;
    m_lineEnd = reading.source.lineEnd;
    m_text = QString::fromStdString(reading.source.text);
    m_savedText = m_text;
    m_endMarks = 0;
    // Counts the marks back from the end: a file ending in two of them gives 2, and encode()
    // appends as many.
    while (m_endMarks < bytes.size() && bytes[bytes.size() - 1 - m_endMarks] == '\x1A')
        ++m_endMarks;
    const QByteArrayView body(bytes.constData(), bytes.size() - m_endMarks);
    const pascal::SourceWriting again =
        pascal::encodeSource(reading.source.text, m_encoding, m_lineEnd);
    // The text just read is encoded again and compared with the bytes. For "a\r\nb\n" the one line
    // end used throughout cannot give both kinds back, so the lines are kept.
    m_keepsLines =
        !again.ok() || QByteArrayView(again.bytes.data(), qsizetype(again.bytes.size())) != body;
    m_lineTexts.clear();
    m_lineBytes.clear();
    if (m_keepsLines) {
        // The byte order mark's three bytes are cut off, as encode() writes them itself and they
        // would otherwise count as part of the first line.
        std::vector<QByteArray> lines =
            linesOf(m_encoding == pascal::Encoding::Utf8WithBom ? body.sliced(3) : body);
        QStringList texts = m_text.split(u'\n');
        // Texts and bytes are paired by index, so they are kept only when the counts agree.
        // Otherwise both lists stay empty and encode() encodes each line from its text.
        if (qsizetype(lines.size()) == texts.size()) {
            m_lineTexts = std::move(texts);
            m_lineBytes = std::move(lines);
        }
    }
    m_onDisk = OnDisk{bytes.size(), hashOf(bytes)};
    m_concern = Concern::None;
    m_error.clear();
    // Comes after the texts are set: on pathChanged a Recovery child drops its copy and asks
    // isModified(), which must already speak of the new text. The path is made absolute so that a
    // later change of working directory does not matter.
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
    m_endMarks = 0;
    m_keepsLines = false;
    m_lineTexts.clear();
    m_lineBytes.clear();
    // With no record of a file, changedOnDisk() has nothing to compare and answers false.
    m_onDisk.reset();
    m_concern = Concern::None;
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
    if (text == m_text)
        return;
    const bool wasModified = isModified();
    m_text = text;
    Q_EMIT textChanged();
    // Sent only when the state flips: from a saved "ab", typing "abc" sends true, typing "abcd"
    // sends nothing, and going back to "ab" sends false.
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

bool ProgramDocument::save(Concerns allowed) {
    // Cleared first, so that a concern from an earlier attempt is not taken for the reason of this
    // failure.
    m_concern = Concern::None;
    if (isUntitled())
        return fail(tr("The program has no file yet: save it as a new file."));
    return write(m_path, allowed);
}

bool ProgramDocument::saveAs(const QString& path, Concerns allowed) {
    m_concern = Concern::None;
    if (!write(path, allowed))
        return false;
    // Only after a successful write, so a save that fails or is held back leaves the document on
    // its old file. It also lets write() compare the target with the old path.
    setPath(QFileInfo(path).absoluteFilePath());
    return true;
}

// The caller sees false as for any failure; concern() tells that the save may go through once
// allowed.
bool ProgramDocument::holdBack(Concern concern, const QString& message) {
    m_concern = concern;
    return fail(message);
}

ProgramDocument::Encoded ProgramDocument::encode() const {
    Encoded result;
    const QByteArray marks(m_endMarks, '\x1A');
    if (!m_keepsLines) {
        const pascal::SourceWriting writing =
            pascal::encodeSource(m_text.toStdString(), m_encoding, m_lineEnd);
        if (!writing.ok())
            result.error = writing.error;
        else
            result.bytes = QByteArray::fromStdString(writing.bytes) + marks;
        return result;
    }
    // Which line of the file each line of the text still is: the lines alike at the start and at
    // the end, and between them, in their order, each line with a character that could not be
    // read found again as it was. The other lines are as they read.
    const QStringList lines = m_text.split(u'\n');
    const auto count = qsizetype(m_lineTexts.size());
    // For each line of the text, the index of the file's line it still is, or -1 to encode it
    // afresh. With file lines A, B, C and X typed after A, the text A, X, B, C gives 0, -1, 1, 2.
    std::vector<qsizetype> from(std::size_t(lines.size()), -1);
    qsizetype start = 0;
    while (start < lines.size() && start < count && lines[start] == m_lineTexts[start]) {
        from[std::size_t(start)] = start;
        ++start;
    }
    qsizetype end = lines.size();
    qsizetype oldEnd = count;
    // Stopping at start keeps a file line from being used twice: with the file's one line A
    // doubled in the text, the first A takes it and the second is encoded afresh.
    while (end > start && oldEnd > start && lines[end - 1] == m_lineTexts[oldEnd - 1])
        from[std::size_t(--end)] = --oldEnd;
    qsizetype next = start;
    for (qsizetype i = start; i < end; ++i) {
        if (!lines[i].contains(kReplacement))
            continue;
        // The search goes on from behind the last match, so matches keep the file's order and no
        // line of it is given out twice.
        for (qsizetype k = next; k < oldEnd; ++k)
            if (m_lineTexts[k] == lines[i]) {
                from[std::size_t(i)] = k;
                next = k + 1;
                break;
            }
    }
    const QByteArray newline = m_lineEnd == pascal::LineEnd::CrLf ? "\r\n"
                               : m_lineEnd == pascal::LineEnd::Cr ? "\r"
                                                                  : "\n";
    // Lines are encoded one at a time, and the mark belongs only at the very start, so it is
    // written once below and the lines go as plain UTF-8.
    const pascal::Encoding encoding =
        m_encoding == pascal::Encoding::Utf8WithBom ? pascal::Encoding::Utf8 : m_encoding;
    if (m_encoding == pascal::Encoding::Utf8WithBom)
        result.bytes += "\xEF\xBB\xBF";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line;
        if (const qsizetype k = from[std::size_t(i)]; k >= 0) {
            line = m_lineBytes[std::size_t(k)];
        } else {
            const pascal::SourceWriting writing =
                pascal::encodeSource(lines[i].toStdString(), encoding, pascal::LineEnd::Lf);
            if (!writing.ok()) {
                result.error = writing.error;
                result.error->line = int(i) + 1;
                result.bytes.clear();
                result.lines.clear();
                return result;
            }
            line = QByteArray::fromStdString(writing.bytes);
            result.rewritten = result.rewritten || lines[i].contains(kReplacement);
        }
        // Ends go between lines only; a final one comes from an empty last line, as "end." and ""
        // give "end." and a newline.
        if (i > 0)
            result.bytes += newline;
        result.bytes += line;
        result.lines.push_back(std::move(line));
    }
    result.bytes += marks;
    return result;
}

bool ProgramDocument::changedOnDisk() const {
    if (!m_onDisk)
        return false;
    const QFileInfo info(m_path);
    // Gone, it is only put back; unreadable now, the writer says why it cannot be saved either.
    if (!info.exists())
        return false;
    // Something other than a regular file in its place counts as a change, and a different size
    // settles it without reading the bytes.
    if (!info.isFile() || info.size() != m_onDisk->size)
        return true;
    // The same size: the bytes say, as a time of change may be too coarse to.
    QByteArray bytes;
    if (!readRegularFile(m_path, m_onDisk->size + 1, &bytes, nullptr))
        return false;
    return hashOf(bytes) != m_onDisk->hash;
}

namespace {

QString wouldNotOpen(const QString& shown, const pascal::Message& error) {
    switch (error.code) {
    case pascal::Code::FileTooLarge:
        return ProgramDocument::tr(
                   "Saved, %1 would be larger than %2 bytes, and selsort could not open it again.")
            .arg(shown)
            .arg(pascal::kMostBytes);
    case pascal::Code::TooManyLines:
        return ProgramDocument::tr(
                   "Saved, %1 would have more than %2 lines, and selsort could not open it again.")
            .arg(shown)
            .arg(pascal::kMostLines);
    default:
        break;
    }
    // The remaining errors are worded as a control character, taken from the first argument. The
    // empty test matters because front() on an empty list is undefined.
    return ProgramDocument::tr("Saved, %1 would hold the control character %2 on line %3, and "
                               "selsort could not open it again.")
        .arg(shown, error.args.empty() ? QString() : QString::fromStdString(error.args.front()))
        .arg(error.line);
}

} // namespace

// Concerns are checked one after another and the first not allowed ends the save. What was allowed
// is not remembered between calls, so a caller held back twice must pass both flags the next time.
// An encoding error cannot be allowed.
bool ProgramDocument::write(const QString& path, Concerns allowed) {
    const QString shown = QDir::toNativeSeparators(path);
    const Encoded encoded = encode();
    if (encoded.error) {
        const pascal::Unencodable& where = *encoded.error;
        return fail(tr("Cannot save %1: the character %2 on line %3, column %4 cannot be written "
                       "in %5, the file's encoding.")
                        .arg(shown, QString::fromUcs4(&where.character, 1))
                        .arg(where.line)
                        .arg(where.column)
                        .arg(encodingName(m_encoding)));
    }
    // Matters only when the document's own file is the target. changedOnDisk() comes last because
    // it may read the whole file.
    if (!allowed.testFlag(Concern::ChangedOnDisk) && !m_path.isEmpty() && sameFile(path, m_path) &&
        changedOnDisk())
        return holdBack(Concern::ChangedOnDisk,
                        tr("%1 was changed by another program after it was opened here: saving "
                           "puts this text in place of that change.")
                            .arg(shown));
    if (!allowed.testFlag(Concern::WouldNotOpen)) {
        // The very bytes to be written go through the reader that load() uses, so both judge by
        // the same limits.
        const pascal::SourceReading reading = pascal::readSource(
            std::string_view(encoded.bytes.constData(), std::size_t(encoded.bytes.size())));
        if (!reading.ok())
            return holdBack(Concern::WouldNotOpen, wouldNotOpen(shown, *reading.error));
    }
    if (!allowed.testFlag(Concern::UnreadableRewritten) && encoded.rewritten)
        return holdBack(Concern::UnreadableRewritten,
                        tr("Some bytes of %1 could not be read in %2 when it was opened, and show "
                           "as %3. The lines not edited keep their bytes; edited lines that show "
                           "%3 would be saved with it in place of those bytes.")
                            .arg(shown, encodingName(m_encoding), QString(QChar(kReplacement))));
    // What is saved is in the recovery copy first, which goes only once the file is replaced
    // (saved()): a crash in between leaves it to be offered back.
    for (Recovery* recovery : findChildren<Recovery*>(Qt::FindDirectChildrenOnly))
        recovery->writeNow();
    QString reason;
    // Asked before the writer runs, as afterwards it could no longer tell whether there was an old
    // file.
    const bool existed = QFileInfo::exists(path);
    if (!m_writer(path, encoded.bytes, &reason))
        return fail(
            existed ? tr("Cannot save %1: %2. The file on disk is as it was.").arg(shown, reason)
                    : tr("Cannot save %1: %2.").arg(shown, reason));
    const bool wasModified = isModified();
    // From here on isModified() is false, which listeners to the signals below and to pathChanged
    // rely on.
    m_savedText = m_text;
    m_error.clear();
    if (m_keepsLines) {
        // The kept lines now describe the file just written. Both lists come from splitting the
        // same text, so they pair up by index.
        m_lineTexts = m_text.split(u'\n');
        m_lineBytes = encoded.lines;
    }
    // Only a file can be looked at again; a device or a FIFO written to is never "changed".
    if (QFileInfo(path).isFile())
        m_onDisk = OnDisk{encoded.bytes.size(), hashOf(encoded.bytes)};
    else
        m_onDisk.reset();
    Q_EMIT saved();
    removeLeftoverTemporaries(path);
    if (wasModified)
        Q_EMIT modifiedChanged(false);
    return true;
}

void ProgramDocument::setPath(const QString& path) {
    // Without this, saving under the same name would send pathChanged and make a Recovery child
    // change its file for nothing.
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT pathChanged(path);
}
