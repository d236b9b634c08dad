/*
 * Checks that the macro tables of the scene's parameter block and of the study's chunks agree, and
 * that the kept rows really survive a save. The helpers expand one table several ways, turning its
 * entries into strings, and two tests compare those lists by name. The other two expand the table
 * into code, so a new row is tested without an edit here unless it brings a type that Vary or Same
 * cannot handle. The undo test works on the shared HistoryManager instance and clears it around
 * its rows.
 */
#include "zelk/studies/StudySceneFields.h"

#include "StudyChunkTestSupport.h"
#include "support/SceneParameters.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryParameterFields.h"
#include "zelk/geometry/GeometryParameterRule.h"
#include "zelk/geometry/ToothDistances.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using Zelk::Geometry::GeometryParameters;
using Zelk::Studies::Study;

namespace {

std::vector<std::string> BlockFields()
{
// The trailing ... takes whatever follows the name, so one macro can serve all three kinds of
// entry in the block.
#define ZELK_TEST_BLOCK_FIELD(type, name, ...) #name,
    return { ZELK_GEOMETRY_PARAMETERS(ZELK_TEST_BLOCK_FIELD, ZELK_TEST_BLOCK_FIELD, ZELK_TEST_BLOCK_FIELD) };
#undef ZELK_TEST_BLOCK_FIELD
}

std::vector<std::string> KeptFields()
{
#define ZELK_TEST_KEPT(row, chunk, name, field, part) #field,
// Expands to nothing, so not-kept rows leave no trace; the comma sits inside the kept macro for
// that reason.
#define ZELK_TEST_NOT_KEPT(field, why)
    return { ZELK_STUDY_SCENE_FIELDS(ZELK_TEST_KEPT, ZELK_TEST_NOT_KEPT) };
#undef ZELK_TEST_NOT_KEPT
#undef ZELK_TEST_KEPT
}

std::vector<std::string> NotKeptFields()
{
    // The reason is stored just to make the compiler look it up: a misspelt one is no enumerator
    // of NotKeptBecause and stops the build. The caller gets the field names alone.
    struct Row {
        const char* field;
        Zelk::Studies::NotKeptBecause why;
    };
#define ZELK_TEST_KEPT(row, chunk, name, field, part)
#define ZELK_TEST_NOT_KEPT(field, why) { #field, Zelk::Studies::NotKeptBecause::why },
    // An array sized by its initializers cannot be empty, so this needs at least one not-kept row
    // in the table.
    const Row rows[] = { ZELK_STUDY_SCENE_FIELDS(ZELK_TEST_KEPT, ZELK_TEST_NOT_KEPT) };
#undef ZELK_TEST_NOT_KEPT
#undef ZELK_TEST_KEPT
    std::vector<std::string> fields;
    for (const Row& row : rows)
        fields.push_back(row.field);
    return fields;
}

// The rule is a set of flag bits, tested with a mask such as kNotifyModified.
struct FieldRule {
    std::string field;
    unsigned rule;
};

std::vector<FieldRule> BlockRules()
{
    using namespace Zelk::Geometry;
#define ZELK_TEST_FIELD_RULE(type, name, setter, rule, ...) { #name, rule },
// Owned entries carry no setter, so their rule is the third argument and not the fourth. Using the
// other macro here would pick up the wrong argument.
#define ZELK_TEST_OWNED_RULE(type, name, rule, ...) { #name, rule },
    return { ZELK_GEOMETRY_PARAMETERS(ZELK_TEST_FIELD_RULE, ZELK_TEST_FIELD_RULE, ZELK_TEST_OWNED_RULE) };
#undef ZELK_TEST_OWNED_RULE
#undef ZELK_TEST_FIELD_RULE
}

std::vector<std::string> MarksApartFields()
{
// The comma expression names the enumerator, so an unknown reason does not compile, then yields
// the field's text. The outer parentheses keep that comma from splitting the list entry in two.
#define ZELK_TEST_APART(field, why) (static_cast<void>(Zelk::Studies::MarksApartBecause::why), #field),
    return { ZELK_STUDY_SCENE_MARKS_APART(ZELK_TEST_APART) };
#undef ZELK_TEST_APART
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A value unlike the one given, of each type a kept row holds.
void Vary(float& value) { value += 1.25f; }
void Vary(int& value) { ++value; }
void Vary(bool& value) { value = !value; }
void Vary(Zelk::Math::Point& value) { value = Zelk::Math::Point(value.x + 1.5f, value.y - 2.0f, value.z + 0.25f); }
void Vary(Zelk::Math::Matrix& value) { value[13] += 7.5; }
// The character lies outside the 16-bit range, so where wchar_t is 16 bits it takes a surrogate
// pair and the save has to keep both halves.
void Vary(GeometryParameters::StageNames& value) { value[7] = L"seven \U0001F9B7"; }
// Adding an element changes the size, so the result differs whatever the list held before.
void Vary(GeometryParameters::StagePairs& value) { value.emplace_back(2, 3); }
void Vary(std::vector<Zelk::Geometry::ToothDistances>& value)
{
    value.emplace_back(5);
    value.back().values[{ 0x1100, 0x1101 }] = 1.5f;
}

// Compares exactly, floats included, so a chunk that rounds a value fails the test. For vectors of
// ToothDistances overload resolution prefers the plain function below.
template <class T> bool Same(const T& a, const T& b) { return a == b; }
bool Same(const std::vector<Zelk::Geometry::ToothDistances>& a, const std::vector<Zelk::Geometry::ToothDistances>& b)
{
    // The form with both end iterators returns false for different lengths and does not read past
    // the shorter list.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const auto& x, const auto& y) { return x.id == y.id && x.values == y.values; });
}

std::string WithoutChunk(const std::string& file, std::uint32_t id)
{
    // The first four bytes are copied as they stand and the chunks follow in their old order. All
    // chunks with the given id are dropped, however many there are.
    std::string kept = file.substr(0, 4);
    for (const auto& [chunkId, payload] : ZelkTest::Chunks(file))
        if (chunkId != id)
            kept += ZelkTest::ChunkBytes(chunkId, payload);
    return kept;
}

// The row's value, changed in a study's model, comes back from a save, and not without its chunk.
template <class Row> void ExpectKeptInItsChunk()
{
    Study study(true);
    auto* model = study.GetGeometry(0);
    ASSERT_NE(model, nullptr);
    SceneTest::EditParameters(*model, [](GeometryParameters& p) { Vary(Row::Of(p)); });
    // Read back after the edit and copied, so the comparison uses what the model really stored.
    const auto varied = Row::Of(model->GetParameters());
    const std::string saved = ZelkTest::Save(study);

    Study loaded(false);
    ASSERT_TRUE(ZelkTest::Load(loaded, saved));
    ASSERT_NE(loaded.GetGeometry(0), nullptr);
    EXPECT_TRUE(Same(Row::Of(loaded.GetGeometry(0)->GetParameters()), varied));

    // The shortened file must still load, so a missing chunk is no error. The check below also
    // fails if Vary changed nothing, because the untouched value would then equal the varied one.
    Study without(false);
    ASSERT_TRUE(ZelkTest::Load(without, WithoutChunk(saved, Row::kChunk)));
    ASSERT_NE(without.GetGeometry(0), nullptr);
    EXPECT_FALSE(Same(Row::Of(without.GetGeometry(0)->GetParameters()), varied));
}

} // namespace

// A field added to the scene's block is kept by no chunk until someone says where, or why not.
TEST(StudySceneFieldsTest, EveryFieldOfTheBlockHasARow)
{
    const std::vector<std::string> block = BlockFields();
    const std::vector<std::string> kept = KeptFields();
    const std::vector<std::string> notKept = NotKeptFields();
    for (const std::string& field : block)
        EXPECT_TRUE(Contains(kept, field) || Contains(notKept, field))
            << field << " has no row in zelk/studies/StudySceneFields.h";
    // The other direction: a row left behind after its field was renamed or removed is caught
    // here, as is a field listed twice.
    for (const std::string& field : notKept) {
        EXPECT_TRUE(Contains(block, field)) << field << " is not kept but is no field of the block";
        EXPECT_FALSE(Contains(kept, field)) << field << " is both kept and not kept";
        EXPECT_EQ(std::count(notKept.begin(), notKept.end(), field), 1) << field;
    }
}

// Whether the study keeps a field decides whether storing it marks the study modified: an edit the
// file keeps must bring the save question, and one it loses must not claim it would be saved. A
// field that does otherwise has a reason row.
TEST(StudySceneFieldsTest, WhatTheStudyKeepsMarksItModified)
{
    const std::vector<std::string> kept = KeptFields();
    const std::vector<std::string> apart = MarksApartFields();
    for (const FieldRule& row : BlockRules()) {
        const bool isKept = Contains(kept, row.field);
        const bool marks = (row.rule & Zelk::Geometry::kNotifyModified) != 0;
        // A kept field whose rule lacks kNotifyModified gives true != false and needs a reason
        // row. When both are true or both false, a reason row is itself an error.
        if (isKept != marks)
            EXPECT_TRUE(Contains(apart, row.field))
                << row.field
                << (isKept ? " is kept but leaves the study unmodified" : " marks the study modified but is not kept")
                << ", with no reason in ZELK_STUDY_SCENE_MARKS_APART";
        else
            EXPECT_FALSE(Contains(apart, row.field)) << row.field << " needs no reason row";
    }
    const std::vector<std::string> block = BlockFields();
    // The loop above walks the block's own fields, so a reason row for an unknown name would slip
    // past it.
    for (const std::string& field : apart) {
        EXPECT_TRUE(Contains(block, field)) << field << " has a reason row but is no field of the block";
        EXPECT_EQ(std::count(apart.begin(), apart.end(), field), 1) << field;
    }
}

// Undo and redo follow the same decision: taking back a change of a kept row marks the study
// modified, whether or not the change itself did.
TEST(StudySceneFieldsTest, UndoAndRedoOfAKeptRowMarkTheStudyModified)
{
    auto& history = Zelk::History::HistoryManager::Instance();
    const std::vector<std::string> apart = MarksApartFields();
// Fields with a reason row are skipped. The set takes the parameters before the edit, since undo
// needs the old values. MarkUnchanged comes right before Undo and again before Redo, so a modified
// study can be due to that step alone and not to the edit or the step before.
#define ZELK_TEST_KEPT(row, chunk, name, field, part) \
    if (!Contains(apart, #field)) { \
        SCOPED_TRACE(#row); \
        history.Clear(); \
        Study study(true); \
        auto* model = study.GetGeometry(0); \
        ASSERT_NE(model, nullptr); \
        auto* set = new Zelk::History::HistorySet; \
        model->AddParametersToHistory(set); \
        SceneTest::EditParameters(*model, [](GeometryParameters& p) { \
            Vary(Zelk::Studies::StudySceneFields::row::Of(p)); \
        }); \
        history.AddHistorySet(set); \
        study.MarkUnchanged(); \
        history.Undo(); \
        EXPECT_TRUE(study.IsModified()) << "undo"; \
        study.MarkUnchanged(); \
        history.Redo(); \
        EXPECT_TRUE(study.IsModified()) << "redo"; \
    }
#define ZELK_TEST_NOT_KEPT(field, why)
    ZELK_STUDY_SCENE_FIELDS(ZELK_TEST_KEPT, ZELK_TEST_NOT_KEPT)
#undef ZELK_TEST_NOT_KEPT
#undef ZELK_TEST_KEPT
    history.Clear();
}

// Each kept row is walked by its chunk: a study saves and reloads it, and a file without that chunk
// does not bring it back.
TEST(StudySceneFieldsTest, KeptRowsComeBackFromTheirChunk)
{
// The trace names the row, as a failure is otherwise reported at the same line of the shared
// template. A failed ASSERT there leaves just the helper, so the remaining rows still run.
#define ZELK_TEST_KEPT(row, chunk, name, field, part) \
    { \
        SCOPED_TRACE(#row); \
        ExpectKeptInItsChunk<Zelk::Studies::StudySceneFields::row>(); \
    }
#define ZELK_TEST_NOT_KEPT(field, why)
    ZELK_STUDY_SCENE_FIELDS(ZELK_TEST_KEPT, ZELK_TEST_NOT_KEPT)
#undef ZELK_TEST_NOT_KEPT
#undef ZELK_TEST_KEPT
}
