#ifndef LEXORA_DEFINITIONDOWNLOADER_H
#define LEXORA_DEFINITIONDOWNLOADER_H

#include "lexora_export.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Lexora
{
class DefinitionDownloaderData;
class Repository;

/**
 * @brief Brings a repository's syntax definitions up to date from the update server.
 *
 * start() fetches the update list for this library version, downloads every
 * listed definition that is newer than the repository's own or that the
 * repository does not have, writes it to the user's data location
 * ("lexora/syntax" in the writable generic data location) and reloads the
 * repository once everything has arrived. Progress is reported as translated
 * messages through informationMessage(), every failure (the list, a download,
 * a file that cannot be written) through errorMessage(); done() ends the run.
 *
 * A download is kept only when the whole file is a syntax definition with the
 * name and version the list announced, and it never replaces a file that holds
 * another definition. Each transfer is aborted when no data arrives for
 * transferTimeout() milliseconds (30 s by default) and when the list grows past
 * 16 MB or a definition past 8 MB.
 *
 * @code{.cpp}
 * auto *downloader = new Lexora::DefinitionDownloader(&repository, this);
 * connect(downloader, &Lexora::DefinitionDownloader::informationMessage, log, &QPlainTextEdit::appendPlainText);
 * connect(downloader, &Lexora::DefinitionDownloader::errorMessage, log, &QPlainTextEdit::appendPlainText);
 * connect(downloader, &Lexora::DefinitionDownloader::done, downloader, &QObject::deleteLater);
 * downloader->start();
 * @endcode
 *
 * The update server's base URL is fixed at build time and can be overridden
 * with the LEXORA_UPDATE_URL environment variable.
 *
 * Everything runs on the event loop of the thread that owns the downloader;
 * the repository must belong to the same thread and outlive the downloader.
 */
class LEXORA_EXPORT DefinitionDownloader : public QObject
{
    Q_OBJECT

public:
    /// A downloader that updates @p repo, which must outlive it; owned by @p parent.
    explicit DefinitionDownloader(Repository *repo, QObject *parent = nullptr);
    /// Aborts the transfers still running.
    ~DefinitionDownloader() override;

    /// Requests the update list and returns at once; the results come through the signals.
    void start();

    /// A transfer that receives nothing for @p milliseconds is aborted (a failure of that download).
    void setTransferTimeout(int milliseconds);
    /// The time after which a transfer that receives nothing is aborted, in milliseconds; 30000 by default.
    int transferTimeout() const;

Q_SIGNALS:
    /// One progress message @p msg, already translated.
    void informationMessage(const QString &msg);
    /// The run is over: everything was downloaded (or failed) and the repository reloaded.
    void done();
    /// One failure @p msg, already translated: the list could not be fetched or read, a download
    /// failed or was refused, or a file could not be written (with its path and the reason).
    void errorMessage(const QString &msg);

private:
    Q_DISABLE_COPY(DefinitionDownloader)
    friend class DefinitionDownloaderData;
    std::unique_ptr<DefinitionDownloaderData> d;
};
}

#endif
