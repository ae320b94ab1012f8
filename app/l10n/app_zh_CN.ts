<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="studioHttpAuthTitle">
        <source>Sign in required</source>
        <extracomment>Title of the studio page's HTTP-authentication dialog</extracomment>
        <translation>需要登录</translation>
    </message>
    <message id="studioHttpAuthUserName">
        <source>User name</source>
        <extracomment>Label of the dialog's user-name field</extracomment>
        <translation>用户名</translation>
    </message>
    <message id="studioHttpAuthPassword">
        <source>Password</source>
        <extracomment>Label of the dialog's password field</extracomment>
        <translation>密码</translation>
    </message>
    <message id="studioHttpAuthCancel">
        <source>Cancel</source>
        <extracomment>Button that closes the dialog without signing in</extracomment>
        <translation>取消</translation>
    </message>
    <message id="studioHttpAuthConfirm">
        <source>Sign in</source>
        <extracomment>Button that signs in with the typed user name and password</extracomment>
        <translation>登录</translation>
    </message>
</context>
</TS>
