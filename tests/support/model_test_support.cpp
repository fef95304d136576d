#include "tests/support/model_test_support.h"

#include "engine/settings.h"

#include <algorithm>
#include <cstring>

namespace modeltest {

namespace {

// A driver slot carries no context, so each recorded operator gets a driver
// of its own index; the tests of one executable run one after another.
constexpr int kMaxRecorded = 8;
const char* g_names[kMaxRecorded] = {};
std::vector<OperatorCall>* g_pCalls = nullptr;

template <int Index>
int recordingDriver(int width, int height, unsigned short*, unsigned short*, int, int, MP_Params* params)
{
    OperatorCall call;
    call.name = g_names[Index];
    call.width = width;
    call.height = height;
    call.panoramaMode = MP_UI_GetPanoramaMode();
    call.params = std::make_shared<MP_Params>();
    std::memcpy(call.params.get(), params, sizeof(MP_Params));
    g_pCalls->push_back(call);
    return 0;
}

const MP_OperatorDriver kDrivers[kMaxRecorded] = {
    recordingDriver<0>, recordingDriver<1>, recordingDriver<2>, recordingDriver<3>,
    recordingDriver<4>, recordingDriver<5>, recordingDriver<6>, recordingDriver<7>,
};

}  // namespace

RecordingDrivers::RecordingDrivers(std::vector<const char*> names)
{
    EXPECT_LE(names.size(), size_t(kMaxRecorded));
    g_pCalls = &calls;
    for (size_t i = 0; i < names.size() && i < size_t(kMaxRecorded); ++i) {
        g_names[i] = names[i];
        m_saved.emplace_back(names[i], MP_GetOperatorDriver(names[i]));
        EXPECT_TRUE(MP_SetOperatorDriver(names[i], kDrivers[i])) << names[i];
    }
}

RecordingDrivers::~RecordingDrivers()
{
    for (const auto& [name, slot] : m_saved) {
        if (slot.passesDriver)
            MP_SetOperatorDriver(name, slot.passesDriver);
        else
            MP_SetOperatorDriver(name, slot.driver);
    }
    g_pCalls = nullptr;
}

std::vector<std::string> RecordingDrivers::names() const
{
    std::vector<std::string> result;
    for (const OperatorCall& call : calls)
        result.push_back(call.name);
    return result;
}

std::vector<const char*> preparationOperators()
{
    return {"MP_calcPixelReExposePicture",     "MP_calcPixelBalanceShadowLight", "MP_calcPixelWeighedBW",
            "MP_calcPixelDeNoiseLumHD",        "MP_calcPixelDeNoiseMedian",      "MP_calcPixelColorSpaceConversion",
            "MP_calcPixelCombinedPrePass"};
}

std::vector<Message> RecordedMessages::atLevel(int level) const
{
    std::vector<Message> found;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(found),
                 [level](const Message& message) { return message.level == level; });
    return found;
}

bool RecordedMessages::has(const QString& text, int level) const
{
    return std::any_of(messages.begin(), messages.end(), [&](const Message& message) {
        return message.level == level && message.text.contains(text);
    });
}

int RecordedMessages::countInCategory(uint32_t category) const
{
    return int(std::count_if(messages.begin(), messages.end(),
                             [category](const Message& message) { return message.category == category; }));
}

}  // namespace modeltest
