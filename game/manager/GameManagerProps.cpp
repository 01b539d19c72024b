// The props that rearrange or enlarge the board: shuffle, auto-finish and the extra bottle.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/layout/BoardLayout.h"
#include "game/manager/CommandManager.h"
#include "game/manager/GameManager.h"
#include "game/pools/BottleManager.h"

namespace Game {

namespace {

using BallPool = std::vector<Ball*>;

bool IsLoose(const Bottle& bottle) {
    return bottle.State == BottleState::Ready || bottle.State == BottleState::Full;
}

// Takes every ball out of the loose bottles, top first, bottle by bottle in board order; each
// emptied bottle remembers how many it gave and keeps its old state until it is refilled.
std::vector<Bottle*> Collect(const std::vector<Engine::Ref<Bottle>>& bottles, BallPool& pool) {
    std::vector<Bottle*> emptied;
    for (const auto& ref : bottles) {
        Bottle* bottle = ref.Get();
        if (!bottle || !IsLoose(*bottle)) continue;
        bottle->numberBallBefore = 0;
        while (Ball* ball = bottle->PopBall(false)) {
            pool.push_back(ball);
            ++bottle->numberBallBefore;
        }
        emptied.push_back(bottle);
    }
    return emptied;
}

Ball* DrawFrom(BallPool& pool) {
    const int drawn = Engine::Random::Range(0, static_cast<int>(pool.size()));
    Ball* ball = pool[drawn];
    pool.erase(pool.begin() + drawn);
    return ball;
}

// Gives the bottle back as many random balls as it gave, while the pool lasts.
void Refill(Bottle& bottle, BallPool& pool) {
    while (bottle.numberBallBefore > 0 && !pool.empty()) {
        bottle.PushBallbyTransformBall(*DrawFrom(pool));
        --bottle.numberBallBefore;
    }
}

void ClearUndo() {
    if (CommandManager* commands = CommandManager::Ins()) commands->ClearCommandStack();
}

}  // namespace

Bottle* GameManager::FirstLooseBottle() const {
    for (const auto& bottle : bottlesList)
        if (bottle && IsLoose(*bottle)) return bottle.Get();
    return nullptr;
}

bool GameManager::transformBall() {
    if (!FirstLooseBottle()) {
        Engine::Log::Warning(
            "An Error has been catched in transformBall:Can not find the Bottle to do the "
            "transformBall or All bottle's "
            "state is Finished.It usually OK but you still should check your code");
        return false;
    }
    PutBackSelection();
    BallPool pool;
    for (Bottle* bottle : Collect(bottlesList, pool)) Refill(*bottle, pool);
    for (const auto& bottle : bottlesList)
        if (bottle && bottle->State != BottleState::Finish) bottle->ReFreshState(false);
    ClearUndo();
    CheckWin();
    return true;
}

bool GameManager::AutoFinish() {
    Bottle* target = FirstLooseBottle();
    if (!target) {
        Engine::Log::Warning(
            "An Error has been catched in AutoFinish:Can not find the Bottle to Do the Auto-Finish "
            "or All bottle's state "
            "is Finished.It usually OK but you still should check your code");
        return false;
    }
    PutBackSelection();
    BallPool pool;
    const std::vector<Bottle*> emptied = Collect(bottlesList, pool);

    // Parented like every other placed ball, so that a later layout moves it with its bottle.
    Ball* first = DrawFrom(pool);
    first->GetNode()->SetParent(target->GetNode(), true);
    target->PushBall(*first);
    // Every colour fills exactly one bottle, so the drawn colour's other three are all loose.
    for (int i = static_cast<int>(pool.size()) - 1;
         i >= 0 && target->GetBallNum() < BOTTLE_CAPACITY; --i) {
        if (pool[i]->color != first->color) continue;
        target->PushBallbyTransformBall(*pool[i]);
        pool.erase(pool.begin() + i);
    }
    target->ReFreshState(false);

    // The target took four where it gave numberBallBefore; the last bottles go short.
    for (Bottle* bottle : emptied) {
        if (bottle == target) continue;
        Refill(*bottle, pool);
        bottle->ReFreshState(false);
    }
    ClearUndo();
    CheckWin();
    return true;
}

bool GameManager::AddEmptyBottle(int num) {
    if (!ResPos[0]) {
        Engine::Log::Error("AddEmptyBottle: no board has been built");
        return false;
    }
    const int bottles = static_cast<int>(bottlesList.size());
    if (num > 0 && bottles + num > BoardLayout::MAX_BOTTLES) {
        Engine::Log::Warning("AddEmptyBottle: " + std::to_string(bottles) +
                             " bottles on the board, " + std::to_string(num) +
                             " more would pass the " + std::to_string(BoardLayout::MAX_BOTTLES) +
                             " it can hold");
        return false;
    }
    for (int i = 0; i < num; ++i) {
        Bottle& bottle = SpawnBottle(static_cast<int>(bottlesList.size()) + 1);
        bottle.Init();
        AddBottle(bottle);
    }
    BottleSort(ResPos);
    Notify(Link.Level.ChangeScale);
    return true;
}

Bottle& GameManager::SpawnBottle(int number) {
    BottleManager* bottles = BottleManager::Ins();
    if (!bottles) throw std::logic_error("no BottleManager in the scene to take bottles from");
    Engine::Node* node = bottles->InitBottle("Prefabs/Bottle", {}, ResPos[index].Get());
    index = res > 0 ? (index + 1) % res : 0;
    Bottle* bottle = node->GetComponent<Bottle>();
    if (!bottle) throw std::logic_error("\"Prefabs/Bottle\" has no Bottle");
    bottle->BottleStyleChange();
    node->SetName("Bottle_" + std::to_string(number));
    bottle->number = number;
    node->SetActive(true);
    return *bottle;
}

}  // namespace Game
