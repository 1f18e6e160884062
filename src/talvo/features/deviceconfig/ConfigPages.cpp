#include "ConfigPages.h"

ConfigPageRegistry allConfigPages()
{
    ConfigPageRegistry pages;
    registerAlarmPages(pages);
    registerCameraPages(pages);
    registerEncodePages(pages);
    registerOverlayPages(pages);
    registerStoragePages(pages);
    return pages;
}
