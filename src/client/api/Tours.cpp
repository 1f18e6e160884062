// Tour projects and saved views.
#include "api/Entry.h"
#include "base/Text.h"

using namespace halden;

namespace {

// Shared by append and edit. The project comes by value, so the id set here stays out of the
// caller's record, and the number passed in wins over the id that record held.
int storeProject(Client& client, int projectId, tagHalden_ProjectInfo project)
{
    // Zero windows and exactly kWindowsPerPage both pass.
    if (project.windowCount < 0 || project.windowCount > kWindowsPerPage)
        return ClientResult::InvalidParam;
    project.projectId = projectId;
    setField(project.projectName, fieldText(project.projectName));
    return storeResult(client.store->tours.put(projectId, project));
}

} // namespace

int Halden_Client_GetTourProjectsCount()
{
    return withClient([](Client& client) { return client.store->tours.all().size(); }, 0);
}

int Halden_Client_GetFirstTourProject(tagHalden_ProjectInfo* project)
{
    // The walk goes by id and starts after 0. The last argument is the answer when nothing is
    // found, so 0 ends the walk and is no error.
    return withClient([&](Client& client) { return deliver(client.store->tours.after(0), project, 0); });
}

int Halden_Client_GetNextTourProject(tagHalden_ProjectInfo* project)
{
    // The record is cursor and output at once: it must still hold the id of the previous step,
    // which is read before deliver gets the pointer.
    if (!project)
        return ClientResult::InvalidParam;
    return withClient(
        [&](Client& client) { return deliver(client.store->tours.after(project->projectId), project, 0); });
}

int Halden_Client_GetTourProject(int projectId, tagHalden_ProjectInfo* project)
{
    return withClient([&](Client& client) {
        // An unknown id is an error here, unlike in the walk, where finding nothing gives 0.
        return deliver(client.store->tours.find(projectId), project, ClientResult::InvalidParam);
    });
}

int Halden_Client_AppendTourProject(tagHalden_ProjectInfo* project)
{
    if (!project)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        const int projectId = client.store->tours.nextNumber();
        const int result = storeProject(client, projectId, *project);
        // Success returns the new id and also writes it to the caller's record; on failure that
        // record keeps its old id.
        return result > 0 ? project->projectId = projectId : result;
    });
}

int Halden_Client_EditTourProject(int projectId, const tagHalden_ProjectInfo* project)
{
    return withClient([&](Client& client) -> int {
        // put takes new numbers too, as append shows, so without this lookup editing an unknown id
        // would create a project.
        if (!project || !client.store->tours.find(projectId))
            return ClientResult::InvalidParam;
        return storeProject(client, projectId, *project);
    });
}

int Halden_Client_RemoveTourProject(int projectId)
{
    return withClient([&](Client& client) -> int {
        auto& tours = client.store->tours;
        return tours.find(projectId) ? storeResult(tours.remove(projectId)) : ClientResult::InvalidParam;
    });
}

int Halden_Client_StartTour(int baseWindow)
{
    return withClient([&](Client& client) { return client.tour.start(baseWindow); });
}

int Halden_Client_StopTour()
{
    return withClient([](Client& client) {
        client.tour.stop();
        // The answer is the same whether or not a tour was running.
        return ClientResult::Success;
    });
}

int Halden_Client_IsTouring()
{
    return askClient([](Client& client) { return client.tour.isRunning(); });
}

int Halden_Client_CreateViewProject(const char* name, int baseWindow, int windowMode)
{
    if (argumentText(name).empty() || !isWindow(baseWindow) || windowMode < 1 || windowMode > kWindowsPerPage)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) -> int {
        tagHalden_ViewProjectInfo view;
        setField(view.viewName, name);
        view.windowMode = windowMode;
        // Consecutive windows fill the panes: with baseWindow 4 and windowMode 4, panes 0 to 3
        // take the bindings of windows 4 to 7.
        for (int pane = 0; pane < windowMode; ++pane)
            view.windows[pane] = client.previews.bindingOf(baseWindow + pane);
        // One used pane is enough for a view to be saved.
        if (std::none_of(std::begin(view.windows), std::end(view.windows), [](const auto& pane) { return pane.used; }))
            return ClientResult::NothingPlaying;

        auto& views = client.store->views;
        // The comparison comes after setField, so what counts is the name as stored. Upper and
        // lower case differ.
        for (const tagHalden_ViewProjectInfo& other : views.all()) {
            if (std::strcmp(other.viewName, view.viewName) == 0)
                return ClientResult::ViewNameExists;
        }
        view.viewId = views.nextNumber();
        return views.put(view.viewId, view) ? view.viewId : ClientResult::UnknownError;
    });
}

int Halden_Client_GetFirstViewProject(tagHalden_ViewProjectInfo* view)
{
    return withClient([&](Client& client) { return deliver(client.store->views.after(0), view, 0); });
}

int Halden_Client_GetNextViewProject(tagHalden_ViewProjectInfo* view)
{
    if (!view)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) { return deliver(client.store->views.after(view->viewId), view, 0); });
}

int Halden_Client_GetViewProject(int viewId, tagHalden_ViewProjectInfo* view)
{
    return withClient(
        [&](Client& client) { return deliver(client.store->views.find(viewId), view, ClientResult::InvalidParam); });
}

int Halden_Client_RemoveViewProject(int viewId)
{
    return withClient([&](Client& client) -> int {
        // Fetched before the removal, because the message below carries the record.
        const auto view = client.store->views.find(viewId);
        if (!view)
            return ClientResult::InvalidParam;
        const bool removed = client.store->views.remove(viewId);
        // Only a removal that worked is announced, with the id in the message's result field and
        // the record's bytes in data1.
        if (removed)
            client.messages.post(PLAY_VIEW_REMOVED, {0, 0, viewId, MessageData::copyOf(*view)});
        return storeResult(removed);
    });
}
