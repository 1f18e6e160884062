#pragma once

#include "ConfigPageRegistry.h"

// The whole page table, for CDeviceConfigWidget: the rows of every topic's folder.
ConfigPageRegistry allConfigPages();
