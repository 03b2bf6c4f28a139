#pragma once

#include "Source.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <functional>

// A program file as the editor holds it: where it is, how its bytes were written (encoding and
// line ends, kept so that saving it changes only what was typed) and the text. Every failure is a
// message in the user's words, and on disk the file stays as it was.
class ProgramDocument : public QObject {
    Q_OBJECT

public:
    // Writes the bytes whole or not at all; false and the reason on failure.
    using Writer = std::function<bool(const QString& path, QByteArrayView bytes, QString* error)>;

    explicit ProgramDocument(QObject* parent = nullptr);

    // The writer of ui/SafeWrite unless a test puts another.
    void setWriter(Writer writer);

    // A file too big, not a text or unreadable is refused, and the document stays as it was.
    // Loaded, or saved, the file loses the temporary files that saves of it cut short left.
    bool load(const QString& path);
    // An untitled program from the template, in UTF-8 with LF line ends.
    void newProgram();
    // Untitled, it is refused: the caller asks for a name and calls saveAs.
    bool save();
    bool saveAs(const QString& path);

    // Empty when untitled.
    QString path() const { return m_path; }
    bool isUntitled() const { return m_path.isEmpty(); }
    // The file's name, or "Untitled".
    QString displayName() const;
    QString text() const { return m_text; }
    void setText(const QString& text);
    // The changes dropped: the text is the file's (the template's, untitled) again.
    void revert();
    pascal::Encoding encoding() const { return m_encoding; }
    pascal::LineEnd lineEnd() const { return m_lineEnd; }
    // The text differs from the file's.
    bool isModified() const { return m_text != m_savedText; }
    // Why the last load or save failed.
    QString errorString() const { return m_error; }

    static QString templateText();

Q_SIGNALS:
    void textChanged();
    void modifiedChanged(bool modified);
    // Another file, or another text from the same one: the editor takes the text anew.
    void replaced();
    void saved();
    void pathChanged(const QString& path);

private:
    bool write(const QString& path);
    void setPath(const QString& path);
    bool fail(const QString& message);

    Writer m_writer;
    QString m_path;
    QString m_text;
    QString m_savedText;
    pascal::Encoding m_encoding = pascal::Encoding::Utf8;
    pascal::LineEnd m_lineEnd = pascal::LineEnd::Lf;
    bool m_endOfFileMark = false;
    QString m_error;
};
