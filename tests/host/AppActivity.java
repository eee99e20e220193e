package org.tavrelix.cpp;

import java.nio.file.Files;
import java.nio.file.Path;

/**
 * The smallest host: plays a short game and prints what the game asks of it.
 * Arguments: the library, the package folder, the writable folder, and a file to copy the save to.
 */
public class AppActivity {
    static native boolean nativeInit(String packagePath, String writablePath, int width, int height);
    static native boolean nativeAdvance(double seconds);
    static native void nativeDraw(int width, int height);
    static native void nativeTouch(int action, float x, float y);
    static native void nativeBackKey();
    static native void nativeOnPause();
    static native void nativeOnResume();
    static native void nativeEnd();
    static native void javaCallCpp(String json);

    static boolean commanded = false;

    static void cppCallJava(String json) { System.out.println("command " + json); commanded = true; }
    static void openUrl(int link) { System.out.println("link " + link); }
    static void showErr(long code) { System.out.println("error " + code); }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        deliver(106); // no game yet
        if (!nativeInit(args[1], args[2], 640, 1136))
            throw new IllegalStateException("the game did not start");
        deliver(106); // no title yet
        play(0.5);
        tap(499, 1086); // more games

        nativeOnPause();
        Thread store = new Thread(() -> {
            deliver(102);
            javaCallCpp(null);
            javaCallCpp("{\"cmd\":\"\uD83C\uDF54\"}");
            deliver(101);
        });
        store.start();
        while (store.isAlive())
            play(0.1);
        play(0.1);
        Files.copy(Path.of(args[2], "Zelvit_config.xml"), Path.of(args[3]));
        nativeOnResume();

        tap(320, 568); // start
        // Loading takes real time, more of it on a busy machine. The map hides the banner.
        for (int second = 0; second < 40 && !commanded; ++second)
            play(1);
        deliver(201); // still waiting at the end
        nativeEnd();
        deliver(106); // no game any more
        System.out.println("ended");
    }

    static void deliver(int product) {
        javaCallCpp("{\"cmd\":\"pay_b\",\"sku\":\"org_tavrelix_zelvit_" + product + "\"}");
    }

    static void tap(float x, float y) {
        nativeTouch(0, x, y);
        nativeTouch(1, x, y);
        play(0.1);
    }

    /** Leaves the loader thread some real time in every frame. */
    static void play(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            nativeAdvance(1.0 / 60);
            java.util.concurrent.locks.LockSupport.parkNanos(2_000_000);
        }
    }
}
