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
 * Brings a repository's syntax definitions up to date from the update server.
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
    explicit DefinitionDownloader(Repository *repo, QObject *parent = nullptr);
    ~DefinitionDownloader() override;

    /// Requests the update list and returns at once.
    void start();

    /// A transfer that receives nothing for this long is aborted (a failure of that download).
    void setTransferTimeout(int milliseconds);
    int transferTimeout() const;

Q_SIGNALS:
    /// One progress message, already translated.
    void informationMessage(const QString &msg);
    /// The run is over: everything was downloaded (or failed) and the repository reloaded.
    void done();
    /// One failure, already translated: the list could not be fetched or read, a download
    /// failed or was refused, or a file could not be written (with its path and the reason).
    void errorMessage(const QString &msg);

private:
    Q_DISABLE_COPY(DefinitionDownloader)
    friend class DefinitionDownloaderData;
    std::unique_ptr<DefinitionDownloaderData> d;
};
}

#endif
