// The main window keeps the OpenCL device text it finds at construction, for
// the benchmark page: empty without OpenCL, the device's OpenCL C version
// once PoCL's CPU device was initialised.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/compute/opencl_manager.h"
#include "tests/support/opencl_cpu_device.h"

namespace {

using OpenCLVersionTextTest = MainWindowTest;

TEST_F(OpenCLVersionTextTest, TakenFromTheManagerWhenTheWindowIsBuilt)
{
    OpenCLManager::destroyInstance();
    Construct();
    EXPECT_TRUE(Window()->GetOpenCLVersionText().isEmpty());

    OpenCLManager* manager = OpenCLManager::getInstance();
    ASSERT_TRUE(manager->loadLibrary());
    ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    Construct();
    EXPECT_TRUE(Window()->GetOpenCLVersionText().startsWith("OpenCL C "))
        << Window()->GetOpenCLVersionText().toStdString();
    EXPECT_EQ(Window()->GetOpenCLVersionText(), manager->GetDeviceVersion());
}

}  // namespace
