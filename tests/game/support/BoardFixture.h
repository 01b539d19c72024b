#pragma once
// A running level scene for one test, headless: the client and its modules on the packaged
// content (tables, templates, atlas), the board manager with its undo stack and the three pools,
// a board root with three rows, and an event system to tap bottles through. Boards are built from
// the packaged levels or from positions the test writes, put in place of level 1's record.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "client/ClientTypes.h"
#include "client/modules/LevelModule.h"
#include "engine/core/Node.h"
#include "engine/events/EventSystem.h"
#include "engine/files/AppFolders.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/SpriteLookup.h"
#include "game/GameTypes.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/manager/CommandManager.h"
#include "game/manager/GameManager.h"
#include "game/pools/BallManager.h"
#include "game/pools/BottleManager.h"
#include "game/pools/EffectManager.h"
#include "net/resources/UResources.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace TestSupport {

// Colour codes of each filled bottle, bottom first.
using Position = std::vector<std::vector<int>>;

class BoardFixture : public ModulesFixture {
protected:
    BoardFixture() {
        Engine::AppFolders::SetContentPath(std::filesystem::path(BALLSORT_BINARY_DIR) / "content");
        Game::RegisterGameTypes();
        // Templates name their sprites; the application's resource layer resolves them from the
        // atlases, which for the board is the atlas "UI".
        Engine::SpriteLookup::SetResolver([](std::string_view name) {
            auto atlas = KPlugin::Update::UResources::Load<Engine::Atlas>("UI");
            return atlas ? atlas->GetSprite(name) : nullptr;
        });
        StartGame();
        scene = Engine::Node::Create("Level");
        manager = scene->AddComponent<Game::GameManager>();
        scene->AddComponent<Game::BallManager>();
        scene->AddComponent<Game::BottleManager>();
        scene->AddComponent<Game::EffectManager>();
        root = Engine::Node::Create("transMain", scene);
        for (int row = 1; row <= 3; ++row)
            Engine::Node::Create("Row" + std::to_string(row), root)->SetActive(false);
    }

    ~BoardFixture() override { Engine::SpriteLookup::SetResolver(nullptr); }

    GameClient::LevelModule& Levels() const { return *client->Level; }

    // Builds packaged level `level`.
    void BuildLevel(int level) {
        Levels().SetNowLevel(level);
        manager->Init(*root, false, false);
    }

    // Makes `position`, with `bottleCount` bottles in all (the rest empty), level `level`'s
    // record.
    void PutLevel(const Position& position, int bottleCount, int level) {
        auto record = std::make_shared<Game::LevelData>();
        record->ID = record->Level = level;
        record->BottleCount = bottleCount;
        for (const auto& codes : position)
            record->InfoList.push_back({codes, static_cast<int>(codes.size())});
        record->count = static_cast<int>(position.size());
        record->EmptyBottleCount = bottleCount - record->count;
        Levels().dicLevelDatas[level] = record;
    }

    // Builds `position` as level `level`.
    void BuildBoard(const Position& position, int bottleCount, int level = 1) {
        PutLevel(position, bottleCount, level);
        BuildLevel(level);
    }

    Game::Bottle& BottleAt(int number) const { return *manager->bottlesList.at(number - 1); }

    // The colour codes in each bottle, bottom first.
    Position Stacks() const {
        Position stacks;
        for (const auto& bottle : manager->bottlesList) {
            std::vector<int> codes;
            for (const auto& ball : bottle->thisBallsStack)
                codes.push_back(Game::CodeOfColor(ball->color));
            stacks.push_back(codes);
        }
        return stacks;
    }

    // Taps bottles by number, as a finger would.
    void Tap(std::initializer_list<int> numbers) {
        for (int number : numbers) events.Tap(*BottleAt(number).GetNode());
    }

    // Long enough for every flight to land.
    void Settle() { Step(90, 1.0f / 60); }

    Engine::EventSystem events;
    Engine::Node* scene = nullptr;
    Game::GameManager* manager = nullptr;
    Engine::Node* root = nullptr;
};

}  // namespace TestSupport
