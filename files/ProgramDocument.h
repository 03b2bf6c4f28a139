#pragma once

#include "Source.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A program file as the editor holds it: where it is, how its bytes were written (encoding and
// line ends, kept so that saving it changes only what was typed) and the text. Every failure is a
// message in the user's words, and on disk the file stays as it was.
class ProgramDocument : public QObject {
    Q_OBJECT

public:
    // Writes the bytes whole or not at all; false and the reason on failure.
    using Writer = std::function<bool(const QString& path, QByteArrayView bytes, QString* error)>;

    // What a save would do that the user is to agree to first: such a save is held back, with the
    // concern and its words as the reason, until it is allowed.
    enum class Concern {
        None = 0,
        // Another program changed the file after it was opened or last saved here.
        ChangedOnDisk = 1,
        // selsort could not open what would be saved: too large, too many lines, not a text.
        WouldNotOpen = 2,
        // Lines edited that held bytes the file's encoding could not read: they would be written
        // with replacement characters in their place.
        UnreadableRewritten = 4,
    };
    Q_DECLARE_FLAGS(Concerns, Concern)

    explicit ProgramDocument(QObject* parent = nullptr);

    // The writer of ui/SafeWrite unless a test puts another. What is about to be written goes into
    // the document's recovery copy (a Recovery child) first.
    void setWriter(Writer writer);

    // A file too big, not a text or unreadable is refused, and the document stays as it was.
    // Loaded, or saved, the file loses the temporary files that saves of it cut short left.
    bool load(const QString& path);
    // An untitled program from the template, in UTF-8 with LF line ends.
    void newProgram();
    // Untitled, it is refused: the caller asks for a name and calls saveAs. The lines not edited
    // are written with the bytes they were read from.
    bool save(Concerns allowed = {});
    bool saveAs(const QString& path, Concerns allowed = {});
    // What held the last save back; None when it was saved or failed for another reason.
    Concern concern() const { return m_concern; }

    // Empty when untitled.
    QString path() const { return m_path; }
    bool isUntitled() const { return m_path.isEmpty(); }
    // The file's name, or "Untitled", "Untitled 2"… after its number among the untitled ones.
    QString displayName() const;
    int untitledNumber() const { return m_untitledNumber; }
    void setUntitledNumber(int number);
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
    struct Encoded {
        QByteArray bytes;
        // Each line's bytes, line ends left out, where the lines are kept apart.
        std::vector<QByteArray> lines;
        // An edited line would be written with replacement characters for bytes once unread.
        bool rewritten = false;
        std::optional<pascal::Unencodable> error;
    };
    // Size and hash of the bytes the file had when it was read or written here.
    struct OnDisk {
        qint64 size = 0;
        QByteArray hash;
    };

    bool write(const QString& path, Concerns allowed);
    Encoded encode() const;
    bool changedOnDisk() const;
    void setPath(const QString& path);
    bool fail(const QString& message);
    bool holdBack(Concern concern, const QString& message);

    Writer m_writer;
    QString m_path;
    QString m_text;
    QString m_savedText;
    pascal::Encoding m_encoding = pascal::Encoding::Utf8;
    pascal::LineEnd m_lineEnd = pascal::LineEnd::Lf;
    // The end-of-file marks the file ended with, written back as many.
    qsizetype m_endMarks = 0;
    // The file's bytes do not come back from its text (bytes its encoding could not read, mixed
    // line ends): its lines are kept, as read and as bytes, so that those not edited are written
    // back byte for byte.
    bool m_keepsLines = false;
    QStringList m_lineTexts;
    std::vector<QByteArray> m_lineBytes;
    std::optional<OnDisk> m_onDisk;
    Concern m_concern = Concern::None;
    QString m_error;
    int m_untitledNumber = 1;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ProgramDocument::Concerns)
