#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class ProgramDocument;

// Keeps what is typed in a document in a recovery file of its own, so that a crash or a power cut
// loses at most the interval's typing. The file is replaced whole (written beside and renamed),
// so it is never half-written; it goes when the document is saved or its text is the file's again
// (the changes discarded). Ended with changes nobody answered for (the session logged out), the
// copy is written and kept. At the next start, pending() lists what can be offered back.
class Recovery : public QObject {
    Q_OBJECT

public:
    struct Entry {
        // The recovery file.
        QString file;
        // The program's file; empty for an untitled program.
        QString path;
        QDateTime time;
        QString text;
    };

    static constexpr int kInterval = 2000;

    // `folder` empty: folder(). The document may end first: a child of it, the recovery ends with
    // it.
    explicit Recovery(ProgramDocument& document, const QString& folder = {},
                      QObject* parent = nullptr);
    ~Recovery() override;

    // Under the application's data folder.
    static QString folder();
    // Newest first; what a running program of ours keeps is left out.
    static QList<Entry> pending(const QString& folder = {});
    // The entry's text in the document (its file loaded first when it still opens), and the entry
    // gone: the document's own recovery keeps it from now on.
    static bool restore(const Entry& entry, ProgramDocument& document);
    static void discard(const Entry& entry);

    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    // Writes what is typed now, if it differs from the file.
    void writeNow();
    QString file() const { return m_file; }

private:
    void changed();
    void remove();
    QString fileFor(const QString& path) const;

    QPointer<ProgramDocument> m_document;
    // As the document last said: it may be gone when the recovery ends.
    bool m_modified = false;
    QString m_folder;
    QString m_file;
    QTimer m_timer;
};
