# SPDX-License-Identifier: MIT
# The package's only code: the audio focus listener the native music gives the system. The
# platform calls it on the looper of the activity's thread, the thread the game runs on, and
# it hands the change to the native side with the handle of the music it belongs to.
# Assembled into classes.dex by smali (scripts/build-apk); there is no Java compiler for dex
# on these machines.
.class public final Lorg/tavenor/game/AudioFocusListener;
.super Ljava/lang/Object;
.implements Landroid/media/AudioManager$OnAudioFocusChangeListener;

.field private final handle:J

.method public constructor <init>(J)V
    .registers 3
    invoke-direct {p0}, Ljava/lang/Object;-><init>()V
    iput-wide p1, p0, Lorg/tavenor/game/AudioFocusListener;->handle:J
    return-void
.end method

.method public onAudioFocusChange(I)V
    .registers 4
    iget-wide v0, p0, Lorg/tavenor/game/AudioFocusListener;->handle:J
    invoke-static {v0, v1, p1}, Lorg/tavenor/game/AudioFocusListener;->focusChanged(JI)V
    return-void
.end method

# Registered by the native library (JniMusic) when it makes a listener.
.method private static native focusChanged(JI)V
.end method
