#include "config/ModuleLogin.h"

#include "Ostrel.h"

namespace halden {

namespace {

ModuleLogin::Blocks& blocksOf(unsigned long user)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the callback's convention
    return *reinterpret_cast<ModuleLogin::Blocks*>(user);
}

int readBlock(unsigned long id, unsigned long channel, char* buffer, long size, unsigned long user,
              unsigned long* length)
{
    unsigned long unwanted = 0;
    return blocksOf(user).read(static_cast<int>(id), static_cast<int>(channel), buffer, size,
                               length ? *length : unwanted);
}

int writeBlock(unsigned long id, unsigned long channel, char* data, long size, unsigned long user, unsigned long*)
{
    return blocksOf(user).write(static_cast<int>(id), static_cast<int>(channel), data, size);
}

} // namespace

ModuleLogin::ModuleLogin(Blocks& blocks)
{
    Ostrel_init(reinterpret_cast<void*>(&readBlock), reinterpret_cast<void*>(&writeBlock),
                reinterpret_cast<unsigned long>(&blocks), id());
}

ModuleLogin::~ModuleLogin()
{
    Ostrel_UnInit(id());
}

} // namespace halden
