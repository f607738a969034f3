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
 * messages through informationMessage(); done() ends the run.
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

Q_SIGNALS:
    /// One progress message, already translated.
    void informationMessage(const QString &msg);
    /// The run is over: everything was downloaded (or failed) and the repository reloaded.
    void done();

private:
    Q_DISABLE_COPY(DefinitionDownloader)
    friend class DefinitionDownloaderData;
    std::unique_ptr<DefinitionDownloaderData> d;
};
}

#endif
