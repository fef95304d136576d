#pragma once

// Registration of the project file type in the user folder's registry store.
// Least form: registers nothing yet; the full store replaces it here.

class WindowsRegistryHelper
{
public:
    static void RegisterFileType();
};
