#pragma once

#include "ConfigPageRegistry.h"

// Each topic's folder defines one of these.
void registerAlarmPages(ConfigPageRegistry& pages);
void registerCameraPages(ConfigPageRegistry& pages);
void registerEncodePages(ConfigPageRegistry& pages);
void registerOverlayPages(ConfigPageRegistry& pages);
void registerStoragePages(ConfigPageRegistry& pages);

// The pages of all topics, for CDeviceConfigWidget.
ConfigPageRegistry allConfigPages();
