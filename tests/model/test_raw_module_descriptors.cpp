/*
 * Checks the fixed knowledge about RAW values: their names and storage slots, the tables that
 * describe their controls, and the lists of available and active ids. A descriptor links a control
 * id to a value id and an integer range, and RelativeDefault turns its default into the 0..1 share
 * that a record stores. Containers hand descriptors out by index, and CRawModuleValueContainer
 * bundles the slider, spin box and check box tables. SetActive enters a descriptor's value into
 * the lists, which are shared by the whole process and keep their entries after a test.
 */
#include "model/raw_module_descriptors.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

using Data = SRawModuleData;

// Counts in floats from field a to field b, negative when b lies before a. The subtraction is
// meaningful only because the fields share one block, and both ids must be known, since GetFloat
// gives null otherwise.
std::ptrdiff_t fieldDistance(Data& d, int a, int b) { return d.GetFloat(b) - d.GetFloat(a); }

}  // namespace

TEST(RawModuleCatalogue, NamesAndFieldsByIdWithUnknownIdsRefused)
{
    EXPECT_EQ(Data::GetName(Data::eWHITEBALANCE_TEMPERATURE), "eWHITEBALANCE_TEMPERATURE");
    EXPECT_EQ(Data::GetName(Data::eCOLOR_PASTELL), "eCOLOR_PASTELL");
    EXPECT_EQ(Data::GetName(Data::eCOLORFILTER_YELLOGREEN), "eCOLORFILTER_YELLOGREEN");
    EXPECT_EQ(Data::GetName(Data::eCOLORFILTER_PURPLE), "eCOLORFILTER_PURPLE");
    EXPECT_EQ(Data::GetName(Data::ePANORAMA_MODE), "ePANORAMA_MODE");
    EXPECT_EQ(Data::GetName(Data::eDISTORTION_AUTOFIT), "eDISTORTION_AUTOFIT");
    // The float ids end at 100 and the bool ids at 1. The two enums number separately, so the type
    // of the argument selects the name table.
    EXPECT_EQ(Data::GetName(static_cast<Data::EValueFloat>(101)), "___UNKNOWN___");
    EXPECT_EQ(Data::GetName(static_cast<Data::EValueFloat>(-1)), "___UNKNOWN___");
    EXPECT_EQ(Data::GetName(static_cast<Data::EValueBool>(2)), "___UNKNOWN___");

    Data d;
    EXPECT_EQ(d.GetFloat(101), nullptr);
    EXPECT_EQ(d.GetFloat(-1), nullptr);
    // Memory order differs from id order.
    EXPECT_EQ(fieldDistance(d, Data::ePALETTE_MAGENTA, Data::eCOLORFILTER_RED), 1);
    EXPECT_EQ(fieldDistance(d, Data::eDISTORTION_SCROLLV, Data::eFX_FOG), 2);  // autofit lies between
    EXPECT_LT(d.GetFloat(Data::eFX_SEPIA), d.GetFloat(Data::eFX_GAUSS_BLUR));
    // The last slot belongs to this effect although purple has the highest id, so code must not
    // take the last id for the end of the block.
    EXPECT_EQ(d.GetFloat(Data::eFX_ND_RIGHT), &d.fValues[Data::kValueCount - 1]);
    // Every float id has its own field.
    QVector<int> taken;
    for (int id = 0; id < Data::kFloatValueCount; ++id) {
        const int slot = Data::FloatSlot(id);
        ASSERT_GE(slot, 0);
        // This slot holds iAutoFit, and a float id mapped to it would overwrite the flag.
        EXPECT_NE(slot, Data::kAutoFitSlot);
        EXPECT_FALSE(taken.contains(slot)) << id;
        taken.append(slot);
    }
}

TEST(RawModuleCatalogue, ReadersConvertButDoNotClamp)
{
    QTemporaryDir dir;
    QSettings ini(dir.filePath("r.ini"), QSettings::IniFormat);
    ini.setValue("Param/eEXPOSE_EV", 1.5);
    ini.setValue("Param/ePANORAMA_MODE", true);
    // The reader passes 1.5 on unchanged, so keeping to 0..1 is up to the caller. The same
    // QSettings object serves writing and reading, so nothing has to reach the disk first.
    EXPECT_FLOAT_EQ(Data::ReadFloat(ini, "Param/eEXPOSE_EV", 0.25f), 1.5f);
    EXPECT_FLOAT_EQ(Data::ReadFloat(ini, "Param/missing", 0.25f), 0.25f);
    EXPECT_TRUE(Data::ReadBool(ini, "Param/ePANORAMA_MODE", false));
    EXPECT_TRUE(Data::ReadBool(ini, "Param/missing", true));
}

TEST(RawModuleDescriptors, RelativeDefaultsAndTheDefaultDescriptor)
{
    struct Case {
        int min, max, def;
        float expected;
    };
    // The share is (default - min) / (max - min), so 3 in 1..10 gives 2/9 and 5700 in 1000..14500
    // gives 4700/13500. An empty or reversed range gives 0, which also avoids a division by zero.
    // Defaults outside the range are clamped: 20 in 0..10 would be 2 and becomes 1.
    for (const Case& c : {Case{1, 10, 3, 2.0f / 9.0f}, Case{1000, 14500, 5700, 47.0f / 135.0f}, Case{0, 0, 0, 0.0f},
                          Case{5, 1, 3, 0.0f}, Case{0, 10, 20, 1.0f}, Case{0, 10, -5, 0.0f}}) {
        SRawModuleSpinBoxDesc desc;
        desc.iMin = c.min;
        desc.iMax = c.max;
        desc.iDefault = c.def;
        EXPECT_FLOAT_EQ(desc.RelativeDefault(), c.expected) << c.min << ".." << c.max;
    }

    CRawModuleSliderDescContainer sliders;
    // One before the start, one past the end and far beyond must all yield the default descriptor.
    // At returns a reference and never null here, so a caller recognises a miss by the id -1.
    for (int index : {-1, sliders.Count(), 100000}) {
        const SRawModuleSliderDesc& d = sliders.At(index);
        EXPECT_EQ(d.iId, -1);
        EXPECT_EQ(static_cast<int>(d.eValue), -1);
        EXPECT_EQ(d.iMin, 0);
        EXPECT_EQ(d.iMax, 0);
        EXPECT_TRUE(d.strTitle.isEmpty());
    }
}

TEST(RawModuleDescriptors, ATableKeepsItsOrderPastTheInlineStorage)
{
    CRawModuleDescContainer<SRawModuleCheckBoxDesc> table;
    for (int i = 0; i < 300; ++i) {
        SRawModuleCheckBoxDesc desc;
        desc.iId = i;
        desc.strTitle = QString::number(i);
        table.Add(desc);
        // With i at 255 the table holds 256 entries and must still be inline. By 300 it must have
        // moved, and the loop below checks that ids and titles came through in order.
        if (i == 255) {
            EXPECT_TRUE(table.IsInline());
        }
    }
    EXPECT_FALSE(table.IsInline());
    ASSERT_EQ(table.Count(), 300);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(table.At(i).iId, i);
        EXPECT_EQ(table.At(i).strTitle, QString::number(i));
    }
}

TEST(RawModuleDescriptors, TheTablesAsWritten)
{
    const CRawModuleValueContainer values;
    const CRawModuleSliderDescContainer& sliders = values.Sliders();
    // The 77 sliders and 3 spin boxes make 80 controls, as many as there are float ids below the
    // effects, and the 2 check boxes match the two bools.
    ASSERT_EQ(sliders.Count(), 77);
    ASSERT_EQ(values.SpinBoxes().Count(), 3);
    ASSERT_EQ(values.CheckBoxes().Count(), 2);
    EXPECT_TRUE(sliders.IsInline());

    // Looks up by control id, because the position in the table is something else. An unknown id
    // yields the default descriptor from At(-1), so a missing entry fails the checks below and
    // does not crash them.
    auto slider = [&](int id) -> const SRawModuleSliderDesc& {
        for (int i = 0; i < sliders.Count(); ++i) {
            if (sliders.At(i).iId == id)
                return sliders.At(i);
        }
        return sliders.At(-1);
    };
    const SRawModuleSliderDesc& temperature = slider(0);
    EXPECT_EQ(temperature.strTitle, "Temperatur");
    EXPECT_EQ(temperature.strLeft, "kalt");
    EXPECT_EQ(temperature.strRight, "warm");
    EXPECT_EQ(temperature.strUnit, "K");
    EXPECT_FLOAT_EQ(temperature.RelativeDefault(), 47.0f / 135.0f);
    EXPECT_EQ(temperature.strGradient,
              "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002");
    EXPECT_EQ(temperature.strToolTip, "tooltip Raw Adjust Window Weißabgleich Temperatur");

    const SRawModuleSliderDesc& ev = slider(24);
    EXPECT_EQ(ev.eValue, SRawModuleData::eEXPOSE_EV);
    EXPECT_EQ(ev.iMin, -10);
    EXPECT_EQ(ev.iMax, 10);
    // The unit is empty here because the end labels already carry it.
    EXPECT_TRUE(ev.strUnit.isEmpty());
    EXPECT_EQ(ev.strLeft, "-10 EV");
    EXPECT_EQ(ev.strRight, "10 EV");
    // The trailing blank is part of the table text, here and for slider 81, and the comparison is
    // exact.
    EXPECT_EQ(slider(5).strRight, "hoch ");
    EXPECT_EQ(slider(81).strRight, "rechts ");
    EXPECT_EQ(slider(71).strUnit, "'");
    // Control ids and value ids are numbered separately. In the trapezium pair the V value comes
    // first, in the stretch pair the H value, so the order of one cannot be carried over to the
    // other.
    EXPECT_EQ(slider(76).eValue, SRawModuleData::eDISTORTION_TRAPEZV);
    EXPECT_EQ(slider(76).strTitle, "Trapez L-R");
    EXPECT_EQ(slider(77).eValue, SRawModuleData::eDISTORTION_TRAPEZH);
    EXPECT_EQ(slider(77).strTitle, "Trapez O-U");
    EXPECT_EQ(slider(78).eValue, SRawModuleData::eDISTORTION_STRETCHH);
    EXPECT_EQ(slider(79).eValue, SRawModuleData::eDISTORTION_STRETCHV);
    EXPECT_EQ(slider(8).iMinImageSize, 250);
    EXPECT_EQ(slider(9).iMinImageSize, 500);
    EXPECT_FLOAT_EQ(slider(75).RelativeDefault(), 0.5f);
    EXPECT_FLOAT_EQ(slider(36).RelativeDefault(), 1.0f);
    EXPECT_EQ(slider(37).strGradient.count("stop:"), 10);
    // Ids are unique; the colour filters and effects have no control.
    QVector<int> ids;
    for (int i = 0; i < sliders.Count(); ++i) {
        EXPECT_FALSE(ids.contains(sliders.At(i).iId));
        ids.append(sliders.At(i).iId);
        EXPECT_TRUE(sliders.At(i).eValue < SRawModuleData::eFX_FOG) << i;
        EXPECT_TRUE(sliders.At(i).strGradient.startsWith("stop:")) << i;
    }

    // This is the position in the table, not the control id, which is 1 for the entry at 0.
    const SRawModuleSpinBoxDesc& red = values.SpinBoxes().At(0);
    EXPECT_EQ(red.iId, 1);
    EXPECT_EQ(red.eValue, SRawModuleData::eWHITEBALANCE_RED);
    EXPECT_FLOAT_EQ(red.RelativeDefault(), 1.0f);
    EXPECT_EQ(red.strStyleSheet, "QSpinBox { border-style: solid; border-width: 2px; border-color: #bf2f2f; }");
    EXPECT_EQ(values.SpinBoxes().At(2).strStyleSheet,
              "QSpinBox { border-style: solid; border-width: 2px; border-color: #3f3fdf; }");

    // Autofit stands first and panorama second, and the default record in the next test relies on
    // these positions.
    const SRawModuleCheckBoxDesc& autofit = values.CheckBoxes().At(0);
    EXPECT_EQ(autofit.iId, 83);
    EXPECT_TRUE(autofit.bDefault);
    EXPECT_EQ(autofit.iAux, 20);
    EXPECT_FALSE(values.CheckBoxes().At(1).bDefault);
    EXPECT_EQ(values.CheckBoxes().At(1).eValue, SRawModuleData::ePANORAMA_MODE);
}

TEST(RawModuleDescriptors, TheDefaultRecordThatTheTablesGive)
{
    const CRawModuleValueContainer values;
    SRawModuleData record;
    // Each table entry writes through the pointer for its value id, so a descriptor with an
    // unknown id would dereference null here.
    for (int i = 0; i < values.Sliders().Count(); ++i)
        *record.GetFloat(values.Sliders().At(i).eValue) = values.Sliders().At(i).RelativeDefault();
    for (int i = 0; i < values.SpinBoxes().Count(); ++i)
        *record.GetFloat(values.SpinBoxes().At(i).eValue) = values.SpinBoxes().At(i).RelativeDefault();
    record.iAutoFit = values.CheckBoxes().At(0).bDefault ? 1 : 0;
    record.iPanoramaMode = values.CheckBoxes().At(1).bDefault ? 1 : 0;

    EXPECT_EQ(record.iAutoFit, 1);
    EXPECT_EQ(record.iPanoramaMode, 0);
    for (int id : {SRawModuleData::eWHITEBALANCE_RED, SRawModuleData::eWHITEBALANCE_GREEN,
                   SRawModuleData::eWHITEBALANCE_BLUE})
        EXPECT_FLOAT_EQ(*record.GetFloat(id), 1.0f);
    EXPECT_FLOAT_EQ(*record.GetFloat(SRawModuleData::eDISTORTION_ZOOM), 0.5f);
    EXPECT_FLOAT_EQ(*record.GetFloat(SRawModuleData::eEXPOSE_WHITEPOINT), 1.0f);
    // No control describes these values, so they keep the 0 that a new record starts with.
    for (int id = SRawModuleData::eFX_FOG; id <= SRawModuleData::eCOLORFILTER_PURPLE; ++id)
        EXPECT_EQ(*record.GetFloat(id), 0.0f) << id;
}

TEST(RawModuleRegistry, ListsHoldEachIdOnceAndSetActiveFillsTheValueLists)
{
    AddAvailableItem(4242);
    AddAvailableItem(4242);
    EXPECT_EQ(AvailableItems().count(4242), 1);

    SRawModuleSliderDesc slider;
    slider.eValue = SRawModuleData::eCOLOR_HUE;
    // The calls go through the base class, so the descriptor itself has to pick the float or the
    // bool list. A wrong pick would activate another value, as both enums count from 0.
    const SRawModuleValueDescBase& base = slider;
    base.SetActive();
    base.SetActive();
    // The second call must add nothing, and the count also stays 1 if an earlier test has already
    // activated this value.
    EXPECT_EQ(ActiveFloatValues().count(SRawModuleData::eCOLOR_HUE), 1);
    SRawModuleCheckBoxDesc box;
    box.eValue = SRawModuleData::ePANORAMA_MODE;
    static_cast<const SRawModuleValueDescBase&>(box).SetActive();
    EXPECT_TRUE(ActiveBoolValues().contains(SRawModuleData::ePANORAMA_MODE));
}
