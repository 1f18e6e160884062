// Two additions to TinyXML. They are free functions because the library is the system's, unchanged.
#pragma once

class TiXmlDocument;
class TiXmlElement;

// Stores the value as decimal text; TinyXML's own setter stops at int.
__attribute__((visibility("default"))) void SetAttribute(TiXmlElement& element, const char* name, unsigned long value);

// Prints the document into the buffer, zero-terminated, and sets the printed length.
// False, with an empty text, when it does not fit.
__attribute__((visibility("default"))) bool DocToString(const TiXmlDocument& document, char* buffer, int size,
                                                        int& length);
