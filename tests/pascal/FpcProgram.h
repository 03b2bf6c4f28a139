#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// One generated program compiled by Free Pascal and run, for the tests that compare a unit of
// ours with what fpc prints. The text is written as it is given: a test that needs CP1251
// gives CP1251 bytes.
class FpcProgram {
public:
    // Compiled as the school Pascal means it: objfpc mode, range and overflow checks on.
    bool compile(const QTemporaryDir& work, const QString& name, const QByteArray& text) {
        const QString source = work.filePath(name + QStringLiteral(".pas"));
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
        file.close();
        m_binary = work.filePath(name);
        QProcess fpc;
        fpc.start(QStringLiteral(FPC_BINARY),
                  {"-Mobjfpc", "-Cr", "-Co", "-v0", "-FE" + work.path(), "-o" + m_binary, source});
        if (!fpc.waitForFinished(120000))
            return false;
        m_log = fpc.readAllStandardOutput() + fpc.readAllStandardError();
        return fpc.exitStatus() == QProcess::NormalExit && fpc.exitCode() == 0;
    }

    struct Run {
        int status = -1;
        QByteArray out;
    };

    Run run(const QByteArray& input = {}) const {
        QProcess process;
        process.start(m_binary, {});
        if (!process.waitForStarted())
            return {};
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput()};
    }

    const QByteArray& log() const { return m_log; }

private:
    QString m_binary;
    QByteArray m_log;
};
