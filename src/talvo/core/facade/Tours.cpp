#include "LibraryCalls.h"

#include "ClientLog.h"

namespace {

void logView(int operation, const QString& text)
{
    ClientLog::write(ClientLog::operation(operation, ClientLog::kNone, ClientLog::kNone, text));
}

} // namespace

int CGlobalLogic::getTourProjectCount()
{
    return Halden_Client_GetTourProjectsCount();
}

int CGlobalLogic::getTourProjectList()
{
    forEachRecord(Halden_Client_GetFirstTourProject, Halden_Client_GetNextTourProject,
                  [this](const tagHalden_ProjectInfo& project) { emit projectAdded(project); });
    return 1;
}

bool CGlobalLogic::isExistTourProjectName(const QString& name)
{
    bool exists = false;
    forEachRecord(
        Halden_Client_GetFirstTourProject, Halden_Client_GetNextTourProject,
        [&](const tagHalden_ProjectInfo& project) { exists = exists || FixedText::read(project.projectName) == name; });
    return exists;
}

int CGlobalLogic::appendTourProject(tagHalden_ProjectInfo* project)
{
    const int result = Halden_Client_AppendTourProject(project);
    if (result > 0)
        emit projectAdded(*project);
    return result;
}

int CGlobalLogic::removeTourProject(int projectId)
{
    const int result = Halden_Client_RemoveTourProject(projectId);
    if (result > 0)
        emit projectRemoved(projectId);
    return result;
}

int CGlobalLogic::getTourProjectInfo(int projectId, tagHalden_ProjectInfo* project)
{
    return Halden_Client_GetTourProject(projectId, project);
}

int CGlobalLogic::editTourProjectInfo(int projectId, const tagHalden_ProjectInfo* project)
{
    return Halden_Client_EditTourProject(projectId, project);
}

int CGlobalLogic::startTour(int baseWindow)
{
    return Halden_Client_StartTour(baseWindow);
}

int CGlobalLogic::stopTour()
{
    return Halden_Client_StopTour();
}

bool CGlobalLogic::isTouring()
{
    return Halden_Client_IsTouring() > 0;
}

int CGlobalLogic::updateViewProjectList()
{
    emit clearViewProjects();
    forEachRecord(Halden_Client_GetFirstViewProject, Halden_Client_GetNextViewProject,
                  [this](const tagHalden_ViewProjectInfo& view) {
                      emit viewProjectAdded(view.viewId, FixedText::read(view.viewName));
                  });
    return 1;
}

int CGlobalLogic::createViewProject(const char* name, int baseWindow, int windowMode)
{
    const int viewId = Halden_Client_CreateViewProject(name, baseWindow, windowMode);
    if (viewId > 0) {
        emit viewProjectAdded(viewId, QString::fromUtf8(name));
        logView(LogOperation::SaveView, viewLogText(QString::fromUtf8(name)));
    }
    return viewId;
}

int CGlobalLogic::getViewProjectInfo(int viewId, tagHalden_ViewProjectInfo* view)
{
    const int result = Halden_Client_GetViewProject(viewId, view);
    if (result > 0)
        logView(LogOperation::CallView, ClientLog::brief(viewLogText(FixedText::read(view->viewName))));
    return result;
}

int CGlobalLogic::removeViewProject(int viewId)
{
    return Halden_Client_RemoveViewProject(viewId);
}
