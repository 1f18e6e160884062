#include "HaldenXml.h"

#include <tinyxml.h>

#include <algorithm>
#include <string>

void SetAttribute(TiXmlElement& element, const char* name, unsigned long value)
{
    element.SetAttribute(name, std::to_string(value).c_str());
}

bool DocToString(const TiXmlDocument& document, char* buffer, int size, int& length)
{
    length = 0;
    if (!buffer || size <= 0)
        return false;
    TiXmlPrinter printer;
    const bool fits = document.Accept(&printer) && printer.Size() < static_cast<std::size_t>(size);
    if (fits)
        length = static_cast<int>(printer.Size());
    *std::copy_n(printer.CStr(), length, buffer) = '\0';
    return fits;
}
