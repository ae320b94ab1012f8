<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="studioHttpAuthTitle">
        <source>Sign in required</source>
        <extracomment>Title of the studio page's HTTP-authentication dialog</extracomment>
        <translation>Sign in required</translation>
    </message>
    <message id="studioHttpAuthUserName">
        <source>User name</source>
        <extracomment>Label of the dialog's user-name field</extracomment>
        <translation>User name</translation>
    </message>
    <message id="studioHttpAuthPassword">
        <source>Password</source>
        <extracomment>Label of the dialog's password field</extracomment>
        <translation>Password</translation>
    </message>
    <message id="studioHttpAuthCancel">
        <source>Cancel</source>
        <extracomment>Button that closes the dialog without signing in</extracomment>
        <translation>Cancel</translation>
    </message>
    <message id="studioHttpAuthConfirm">
        <source>Sign in</source>
        <extracomment>Button that signs in with the typed user name and password</extracomment>
        <translation>Sign in</translation>
    </message>
</context>
</TS>
