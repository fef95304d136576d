// OpenCLCheck: a probe run in its own process before the program touches
// OpenCL, so that a broken runtime can crash here instead of in the program.
// Exit code 0 when a usable device exists: the runtime loads, a device of the
// GPU or the CPU type passes the memory probe and the kernel program builds
// for it. Any other outcome exits with 1.

#include "engine/compute/opencl_manager.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MP_InitSettings(1, 0, 0);

    OpenCLManager* manager = OpenCLManager::getInstance();
    int usable = MP_CALCMODE_NONE;
    if (manager->loadLibrary()) {
        for (int mode : {MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_CPU}) {
            if (manager->setMaxMemAllocSize(mode) == 0 && MP_UI_GetMaxMemAllocSize(mode) > 0.0
                && manager->init(mode) == 0) {
                usable = mode;
                break;
            }
        }
    }
    OpenCLManager::destroyInstance();

    if (usable == MP_CALCMODE_NONE) {
        printf("OpenCLCheck::main() -> no usable OpenCL device\n");
        return 1;
    }
    printf("OpenCLCheck::main() -> usable OpenCL device: %s\n", usable == MP_CALCMODE_OPENCL_GPU ? "GPU" : "CPU");
    return 0;
}
