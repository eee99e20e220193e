// A director on the headless platform with an empty running scene.
#pragma once

#include "engine/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {

// Sets up an open director with a running scene, which tests fill through add and move on in time
// through frames. Callbacks made by note record their order in log.
class SceneFixture : public testing::Test {
protected:
    SceneFixture()
    {
        director.openView("test");
        director.replaceScene(scene);
        director.step();
    }

    void frames(int count)
    {
        while (count-- > 0)
            director.step();
    }

    template <class T>
    T* add(T* node, Vec2 position = {0, 0}, int z = 0, Node* parent = nullptr)
    {
        node->setPosition(position);
        (parent ? parent : scene.get())->addChild(node, z);
        return node;
    }

    /// A callback that writes `entry` into the log.
    std::function<void()> note(std::string entry)
    {
        return [this, entry] { log.push_back(entry); };
    }

    // The order matters: the platform reads the folder's path, and the director needs the
    // platform.
    zelvit::test::TempFolder folder;
    HeadlessPlatform platform{{.packagePath = folder.path(), .writablePath = folder.path()}};
    Director director{platform};
    // Weak, so tests can see the scene die. Once it has, add needs an explicit parent.
    Weak<Scene> scene = Scene::create();
    std::vector<std::string> log;
};

} // namespace engine
