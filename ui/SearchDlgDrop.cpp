// Folders dropped on the main dialog, from a file manager: a list of file URLs
// (text/uri-list). Each local one is added as the add-path dialog would add it.
#include "SearchDlg.h"

#include "PathText.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

std::vector<std::string> LocalPaths(const QMimeData* mime) {
    std::vector<std::string> paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls())
        if (auto path = platform::PathText::FromLocalUrl(url))
            paths.push_back(std::move(*path));
    return paths;
}

} // namespace

void CSearchDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (m_runState == RunState::Idle && !LocalPaths(event->mimeData()).empty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CSearchDlg::dragMoveEvent(QDragMoveEvent* event) {
    // A run may have started since the drag came in, by keyboard.
    if (m_runState == RunState::Idle)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CSearchDlg::dropEvent(QDropEvent* event) {
    const std::vector<std::string> paths = LocalPaths(event->mimeData());
    if (m_runState != RunState::Idle || paths.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: the file manager waits for its end, and a box may open.
    QTimer::singleShot(0, this, [this, paths] { AddSearchPaths(paths); });
}
